/*
 * Sends every message box through one process-wide handler, kept in a function-local static. Ask
 * returns the handler's answer when one is set. Otherwise Ask runs a modal QMessageBox with fixed
 * captions on its Yes, No and Cancel buttons. Tell and Confirm build a PromptRequest and call Ask,
 * so a handler installed with SetHandler answers them too.
 */
#include "Prompt.h"

#include <QAbstractButton>
#include <QPair>
#include <cstdio>

Prompt::Handler& Prompt::Current() {
    static Handler handler;
    return handler;
}

Prompt::Handler Prompt::SetHandler(Handler handler) {
    // The old handler is moved out and returned, so a caller can put it back later.
    Handler previous = std::move(Current());
    Current() = std::move(handler);
    return previous;
}

QMessageBox::StandardButton Prompt::Ask(QWidget* parent, const PromptRequest& request) {
    if (Current())
        return Current()(request);
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    box.setDefaultButton(request.defaultButton);
    // The program speaks Russian whatever translations the machine has.
    const QPair<QMessageBox::StandardButton, const char*> captions[] = {
        {QMessageBox::Yes, "Да"}, {QMessageBox::No, "Нет"}, {QMessageBox::Cancel, "Отмена"}};
    // box.button gives null for a button the request did not ask for; such captions are skipped.
    for (const auto& [button, caption] : captions) {
        if (QAbstractButton* b = box.button(button))
            b->setText(QString::fromUtf8(caption));
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Prompt::Tell(QWidget* parent, const QString& title, const QString& text,
                  QMessageBox::Icon icon) {
    // One Ok button, which is also the default; the answer is dropped.
    Ask(parent, {title, text, icon, QMessageBox::Ok, QMessageBox::Ok});
}

bool Prompt::Confirm(QWidget* parent, const QString& title, const QString& text) {
    const PromptRequest request{title, text, QMessageBox::Question,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    return Ask(parent, request) == QMessageBox::Yes;
}

QMessageBox::StandardButton Prompt::AnswerOnStandardError(const PromptRequest& request) {
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(request.title), qUtf8Printable(request.text));
    // Nothing waits for input: the request's own default is the answer, for example Yes for
    // Confirm.
    return request.defaultButton;
}
