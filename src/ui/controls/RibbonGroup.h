// One group of a ribbon menu page: large tool buttons (icon above caption) and columns of
// small ones, with the group's caption small and grey beneath.
#pragma once

#include <QWidget>

class QAction;
class QHBoxLayout;
class QMenu;
class QToolButton;
class QVBoxLayout;

class RibbonGroup : public QWidget {
    Q_OBJECT
public:
    explicit RibbonGroup(const QString& caption, QWidget* parent = nullptr);

    // A large button for the action; with a menu the button shows a drop-down arrow.
    QToolButton* AddLarge(QAction* action, QMenu* menu = nullptr);
    // A small button (16 px icon left of the caption); three stack in one column.
    QToolButton* AddSmall(QAction* action, QMenu* menu = nullptr);
    // Any other control, stacked with the small buttons.
    void AddStacked(QWidget* widget);
    // A control given its own column (for example a list).
    void AddColumn(QWidget* widget);

private:
    QVBoxLayout* StackColumn();

    QHBoxLayout* FContent;
    QVBoxLayout* FStack = nullptr;
    int FStackCount = 0;
};
