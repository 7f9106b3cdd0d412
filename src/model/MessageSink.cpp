/*
 * Keeps one process-wide handler in a function-local static, built on first use; Show passes each
 * message to it and SetHandler swaps it.
 */
#include "MessageSink.h"

#include <cstdio>

MessageSink::Handler& MessageSink::CurrentHandler() {
    static Handler handler = [](const Message& m) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(m.title), qUtf8Printable(m.text));
    };
    return handler;
}

void MessageSink::Show(const QString& title, const QString& text, MessageIcon icon) {
    Handler& h = CurrentHandler();
    // An empty handler, which SetHandler may install, silences messages instead of calling an
    // empty std::function.
    if (h)
        h(Message{title, text, icon});
}

MessageSink::Handler MessageSink::SetHandler(Handler handler) {
    Handler previous = CurrentHandler();
    CurrentHandler() = std::move(handler);
    return previous;
}
