/*
 * Asks for a comment on a customer, either through a dialog with a text field and two buttons or,
 * when a handler is installed, through that handler without showing any window. AskComment checks
 * the handler first. SetHandler swaps in a new handler and returns the one it replaced, so a
 * caller can put the old one back afterwards.
 */
#include "TCommentWindow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TCommentWindow::TCommentWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormComment"));
    setWindowTitle(QStringLiteral("Добавить комментарий"));
    auto* layout = new QVBoxLayout(this);
    FEdit = new QPlainTextEdit(this);
    FEdit->setObjectName(QStringLiteral("MemoComment"));
    layout->addWidget(FEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* add = new QPushButton(QStringLiteral("Добавить комментарий"), this);
    add->setObjectName(QStringLiteral("ButtonAddComment"));
    add->setDefault(true);
    auto* skip = new QPushButton(QStringLiteral("Не добавлять"), this);
    skip->setObjectName(QStringLiteral("ButtonNoComment"));
    buttons->addWidget(add);
    buttons->addWidget(skip);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &QDialog::accept);
    connect(skip, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 220);
}

QString TCommentWindow::Comment() const {
    return FEdit->toPlainText();
}

// A function-local static, so the handler is created on first use and shared by every call to
// AskComment and SetHandler.
TCommentWindow::Handler& TCommentWindow::Current() {
    static Handler handler;
    return handler;
}

TCommentWindow::Handler TCommentWindow::SetHandler(Handler handler) {
    Handler previous = std::move(Current());
    Current() = std::move(handler);
    return previous;
}

// A rejected dialog yields an empty text, the same as an accepted empty field.
QString TCommentWindow::AskComment(QWidget* parent) {
    if (Current())
        return Current()();
    TCommentWindow window(parent);
    return window.exec() == QDialog::Accepted ? window.Comment() : QString();
}
