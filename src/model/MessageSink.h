// Where the core sends the messages a user must see (message boxes in the window,
// standard error in the command-line programs), so the core stays headless.
#pragma once

#include <QString>
#include <functional>

enum class MessageIcon { Information, Warning, Error, Question };

struct Message {
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
};

class MessageSink {
public:
    using Handler = std::function<void(const Message&)>;

    // Shows a message through the current handler (standard error by default).
    static void Show(const QString& title, const QString& text, MessageIcon icon);
    // Replaces the handler; returns the previous one so tests can restore it.
    static Handler SetHandler(Handler handler);

private:
    static Handler& CurrentHandler();
};
