// The box types and their creation moved to the families layer; this header stays only for
// code written against the old place. Include "families/BoxRegistry.h" instead.
#pragma once

#include "families/BoxRegistry.h"
