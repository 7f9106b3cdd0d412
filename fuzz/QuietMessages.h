// Silences the messages a checked design would show the user (refused records, unreadable
// drawings) for as long as it lives.
#pragma once

#include "model/MessageSink.h"

class QuietMessages {
public:
    QuietMessages() : FPrevious(MessageSink::SetHandler([](const Message&) {})) {}
    ~QuietMessages() { MessageSink::SetHandler(std::move(FPrevious)); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    MessageSink::Handler FPrevious;
};
