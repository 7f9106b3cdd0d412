// Every message box of the window goes through here, so that tests can answer them and
// the screenshot mode never waits for a person (the message goes to standard error and
// its default button is taken).
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

struct PromptRequest {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
};

class Prompt {
public:
    using Handler = std::function<QMessageBox::StandardButton(const PromptRequest&)>;

    // Shows the message modally (or hands it to the handler) and returns the answer.
    static QMessageBox::StandardButton Ask(QWidget* parent, const PromptRequest& request);
    // The "Упс"-style one-button messages.
    static void Tell(QWidget* parent, const QString& title, const QString& text,
                     QMessageBox::Icon icon);
    // A Yes/No question with the question icon; true on Yes.
    static bool Confirm(QWidget* parent, const QString& title, const QString& text);

    // Replaces the handler (null: real message boxes); returns the previous one.
    static Handler SetHandler(Handler handler);
    // The handler of the screenshot mode: writes to standard error, takes the default.
    static QMessageBox::StandardButton AnswerOnStandardError(const PromptRequest& request);

private:
    static Handler& Current();
};
