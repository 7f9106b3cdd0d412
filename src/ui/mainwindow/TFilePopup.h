// The "Файл" pop-up: the main commands as a column of buttons and the list of recently
// used box types ("Часто используемые"). It opens at the top-left corner of the "Файл"
// button fading in, and fades out and closes as soon as it loses focus.
#pragma once

#include "app/TConfigFile.h"

#include <QFrame>
#include <QList>

class QAction;
class QPropertyAnimation;
class QTreeWidget;
class QVBoxLayout;

class TFilePopup : public QFrame {
    Q_OBJECT
public:
    static constexpr int kFadeMs = 100;

    explicit TFilePopup(QWidget* parent);

    void SetCommands(const QList<QAction*>& actions);
    void SetLastItems(const QList<TLastItem>& items);
    QTreeWidget* LastList() const { return FLastList; }
    // Shows the pop-up with its top-left corner at topLeft (global coordinates).
    void Popup(const QPoint& topLeft);

signals:
    void LastItemChosen(const QString& BID);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* FCommands;
    QTreeWidget* FLastList;
    QPropertyAnimation* FFade;
    bool FClosing = false;
};
