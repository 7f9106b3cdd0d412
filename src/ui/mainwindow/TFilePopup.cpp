/*
 * The "Файл" pop-up frame. It holds a column of buttons that mirror QActions and a tree of recent
 * types whose hidden second column carries each BID. Popup fades the opacity from 0 to 1 over
 * kFadeMs. closeEvent refuses the first close and starts a fade-out, and the animation's finished
 * handler hides the frame when FClosing is set. Choosing a recent item closes the pop-up before
 * emitting LastItemChosen; a command button hides it at once before triggering its action.
 */
#include "TFilePopup.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// With Qt::Popup, Qt closes the window when a click lands outside it, and that close goes through
// closeEvent.
TFilePopup::TFilePopup(QWidget* parent) : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("PanelFile"));
    setFrameShape(QFrame::StyledPanel);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#PanelFile { background: white; border: 1px solid #c9c2b8; }"
        "#PanelFileCommands { background: #F7F6F5; }"
        "#PanelFile QToolButton { text-align: left; padding: 5px 10px; border: none; }"
        "#PanelFile QToolButton:hover { background: #ece5dc; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    auto* commands = new QWidget(this);
    commands->setObjectName(QStringLiteral("PanelFileCommands"));
    commands->setAttribute(Qt::WA_StyledBackground);
    FCommands = new QVBoxLayout(commands);
    FCommands->setContentsMargins(4, 6, 4, 6);
    FCommands->setSpacing(0);
    layout->addWidget(commands);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(10, 8, 10, 8);
    auto* caption = new QLabel(QStringLiteral("Часто используемые"), this);
    caption->setObjectName(QStringLiteral("PageHeading"));
    right->addWidget(caption);
    FLastList = new QTreeWidget(this);
    FLastList->setObjectName(QStringLiteral("ListViewLastUses"));
    FLastList->setColumnCount(2);
    FLastList->setHeaderHidden(true);
    // The hidden column 1 holds the type's BID.
    FLastList->setColumnHidden(1, true);
    FLastList->setRootIsDecorated(false);
    FLastList->setFrameShape(QFrame::NoFrame);
    FLastList->setMinimumWidth(240);
    connect(FLastList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The BID is read before close, which starts the fade-out, and emitted afterwards.
        const QString bid = item->text(1);
        close();
        emit LastItemChosen(bid);
    });
    right->addWidget(FLastList, 1);
    layout->addLayout(right, 1);

    FFade = new QPropertyAnimation(this, "windowOpacity", this);
    FFade->setDuration(kFadeMs);
    // finished fires after both fades, but only a fade-out hides the frame. The flag is then reset
    // so the next close fades again.
    connect(FFade, &QPropertyAnimation::finished, this, [this] {
        if (FClosing)
            hide();
        FClosing = false;
    });
}

void TFilePopup::SetCommands(const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        if (!action)
            continue;
        auto* button = new QToolButton(this);
        // mid(6) drops the first six characters of the action's name: "ActionNew" gives
        // "FileButtonNew".
        button->setObjectName(QStringLiteral("FileButton") + action->objectName().mid(6));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(24, 24));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto sync = [button, action] {
            button->setIcon(action->icon());
            // A command may go by a shorter name on the panel ("Последний").
            const QString caption = action->property("fileCaption").toString();
            button->setText(caption.isEmpty() ? action->text() : caption);
            button->setEnabled(action->isEnabled());
            // The tooltip shows only while the command is disabled.
            button->setToolTip(action->isEnabled() ? QString() : action->toolTip());
        };
        sync();
        // The button is the connection's context, so the sync ends when the button is destroyed.
        connect(action, &QAction::changed, button, sync);
        // The pop-up is gone before the command runs (it may open a window).
        connect(button, &QToolButton::clicked, this, [this, action] {
            // hide rather than close, so the fade-out is skipped.
            hide();
            action->trigger();
        });
        FCommands->addWidget(button);
    }
    // The stretch keeps the buttons at the top. Each call appends another set of buttons and
    // another stretch.
    FCommands->addStretch(1);
}

void TFilePopup::SetLastItems(const QList<TLastItem>& items) {
    // Each row shows Name in column 0, with the BID in column 1.
    FLastList->clear();
    for (const TLastItem& item : items)
        new QTreeWidgetItem(FLastList, {item.Name, item.BID});
}

void TFilePopup::Popup(const QPoint& topLeft) {
    adjustSize();
    move(topLeft);
    // Cancels a fade-out in progress so that it cannot hide the newly shown pop-up.
    FClosing = false;
    FFade->stop();
    // Opacity is set to 0 before show so the frame does not flash at full opacity.
    setWindowOpacity(0.0);
    show();
    FFade->setStartValue(0.0);
    FFade->setEndValue(1.0);
    FFade->start();
}

void TFilePopup::closeEvent(QCloseEvent* event) {
    // Fade out first; the animation hides the pop-up at its end.
    if (!isVisible() || FClosing) {
        event->accept();
        return;
    }
    event->ignore();
    FClosing = true;
    FFade->stop();
    // The fade-out starts from the current opacity, so closing during the fade-in does not jump.
    FFade->setStartValue(windowOpacity());
    FFade->setEndValue(0.0);
    FFade->start();
}
