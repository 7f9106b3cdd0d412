// The window "Добавить комментарий" that asks for a comment on a customer being stored:
// one multi-line field, "Добавить комментарий" keeps the text, "Не добавлять" drops it.
#pragma once

#include <QDialog>
#include <functional>

class QPlainTextEdit;

class TCommentWindow : public QDialog {
    Q_OBJECT
public:
    explicit TCommentWindow(QWidget* parent = nullptr);
    QString Comment() const;

    // The comment the user gave, empty when none. Tests answer through the handler.
    static QString AskComment(QWidget* parent);
    using Handler = std::function<QString()>;
    static Handler SetHandler(Handler handler);

private:
    static Handler& Current();
    QPlainTextEdit* FEdit;
};
