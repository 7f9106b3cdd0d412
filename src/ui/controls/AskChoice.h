// A question answered by one of several command buttons: 100 for the first caption, 101
// for the second, …; -1 when closed without a choice, -2 when it could not be shown. The
// caption is the program's title and the first button is the default. Tests and the
// screenshot mode answer it through a handler.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

struct ChoiceRequest {
    QString title;
    QString text;
    QString expandedText;
    QStringList buttons;
    QString footer;
};

class AskChoice {
public:
    using Handler = std::function<int(const ChoiceRequest&)>;
    static int Ask(QWidget* parent, const ChoiceRequest& request);
    // Replaces the handler (null: the real dialog); returns the previous one.
    static Handler SetHandler(Handler handler);

private:
    static Handler& Current();
};
