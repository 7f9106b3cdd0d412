// A wait that keeps the program responsive: pending events (repaints, timers, clicks) go on
// being processed until the given time has passed.
#pragma once

#include <cstdint>

// Waits ms milliseconds while processing the events of the calling thread. Events handled
// during the wait may call back into the caller, so callers guard against re-entry.
void Delay(uint32_t ms);
