/*
 * Shows a ChoiceRequest as a modal dialog with one command-link button per caption, or hands it to
 * a replaceable handler instead. Current holds the single process-wide handler, SetHandler swaps
 * it, and Ask consults it before building any widget. Button i ends the dialog with code 100 + i,
 * so any lower result, such as a rejected or closed dialog, becomes -1.
 */
#include "AskChoice.h"

#include <QApplication>
#include <QCommandLinkButton>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

// A function-local static is built on first use, so it exists before any caller in another
// translation unit reaches it.
AskChoice::Handler& AskChoice::Current() {
    static Handler handler;
    return handler;
}

AskChoice::Handler AskChoice::SetHandler(Handler handler) {
    Handler previous = std::move(Current());
    Current() = std::move(handler);
    return previous;
}

int AskChoice::Ask(QWidget* parent, const ChoiceRequest& request) {
    // A set handler answers even a request with no buttons; -2 comes only from the real dialog
    // path.
    if (Current())
        return Current()(request);
    if (request.buttons.isEmpty())
        return -2;
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("AskChoiceDialog"));
    dialog.setWindowTitle(QApplication::applicationDisplayName().isEmpty()
                              ? QStringLiteral("Древар")
                              : QApplication::applicationDisplayName());
    auto* layout = new QVBoxLayout(&dialog);
    auto* title = new QLabel(request.title, &dialog);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.2);
    big.setBold(true);
    title->setFont(big);
    layout->addWidget(title);
    auto* text = new QLabel(request.text, &dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    if (!request.expandedText.isEmpty()) {
        auto* more = new QLabel(request.expandedText, &dialog);
        more->setWordWrap(true);
        layout->addWidget(more);
    }
    for (int i = 0; i < request.buttons.size(); ++i) {
        auto* button = new QCommandLinkButton(request.buttons[i], &dialog);
        // Making the first button the default lets Enter pick it.
        button->setDefault(i == 0);
        QObject::connect(button, &QPushButton::clicked, &dialog,
                         [&dialog, i] { dialog.done(100 + i); });
        layout->addWidget(button);
    }
    if (!request.footer.isEmpty()) {
        auto* footer = new QLabel(request.footer, &dialog);
        footer->setWordWrap(true);
        layout->addWidget(footer);
    }
    const int result = dialog.exec();
    // For example, the second button gives 101, while Escape gives QDialog::Rejected (0) and so
    // -1.
    return result >= 100 ? result : -1;
}
