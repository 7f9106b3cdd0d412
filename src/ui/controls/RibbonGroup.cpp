/*
 * Builds one ribbon group as a vertical layout: a content row, with the caption label beneath it.
 * Items go into the content row from left to right. Small buttons and stacked widgets fill the
 * current stack column, kStackRows to a column. AddLarge and AddColumn close that column, so the
 * next small item starts a new column to their right. FStack and FStackCount carry this column
 * state from call to call.
 */
#include "RibbonGroup.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kStackRows = 3;
constexpr int kLargeButtonHeight = 68;

void AttachMenu(QToolButton* button, QAction* action, QMenu* menu) {
    if (!menu)
        return;
    button->setMenu(menu);
    // A command that does something of its own opens its menu from the arrow only.
    button->setPopupMode(action->property("menuOnly").toBool() ? QToolButton::InstantPopup
                                                               : QToolButton::MenuButtonPopup);
}

} // namespace

RibbonGroup::RibbonGroup(const QString& caption, QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 1);
    outer->setSpacing(1);
    FContent = new QHBoxLayout;
    FContent->setSpacing(2);
    FContent->setContentsMargins(0, 0, 0, 0);
    // Stretch factor 1 gives the content row all spare height, keeping the caption at the bottom.
    outer->addLayout(FContent, 1);
    auto* label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("RibbonGroupCaption"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    outer->addWidget(label);
}

QToolButton* RibbonGroup::AddLarge(QAction* action, QMenu* menu) {
    // Closes the open stack column, so small buttons added after this one start a new column to
    // its right.
    FStack = nullptr;
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    // The first six characters of the action's name are replaced by "Button"; for example, an
    // action named ActionOpen gives ButtonOpen. A name of six characters or fewer gives just
    // "Button".
    button->setObjectName(QStringLiteral("Button") + action->objectName().mid(6));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 32));
    button->setAutoRaise(true);
    // The minimum height and the expanding vertical policy let a large button fill the group's
    // height, which is about three small rows.
    button->setMinimumSize(56, kLargeButtonHeight);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    AttachMenu(button, action, menu);
    FContent->addWidget(button, 0, Qt::AlignTop);
    return button;
}

QVBoxLayout* RibbonGroup::StackColumn() {
    // A new column starts when none is open or the open one already holds kStackRows items. For
    // example, a fourth small item in a row starts a second column and leaves the count at 1.
    if (!FStack || FStackCount == kStackRows) {
        FStack = new QVBoxLayout;
        FStack->setSpacing(0);
        FStack->setContentsMargins(0, 0, 0, 0);
        FContent->addLayout(FStack);
        FStackCount = 0;
    }
    ++FStackCount;
    return FStack;
}

QToolButton* RibbonGroup::AddSmall(QAction* action, QMenu* menu) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setObjectName(QStringLiteral("Button") + action->objectName().mid(6));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    AttachMenu(button, action, menu);
    StackColumn()->addWidget(button, 0, Qt::AlignLeft);
    return button;
}

void RibbonGroup::AddStacked(QWidget* widget) {
    // Reparenting to the group means the widget is deleted with the group.
    widget->setParent(this);
    StackColumn()->addWidget(widget, 0, Qt::AlignLeft);
}

void RibbonGroup::AddColumn(QWidget* widget) {
    // Like AddLarge, this closes the open stack column.
    FStack = nullptr;
    widget->setParent(this);
    FContent->addWidget(widget);
}
