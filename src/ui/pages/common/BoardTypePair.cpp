/*
 * Keeps a drop-down and a list box showing the same board choice, and shows only one of them,
 * chosen by the pair's height. Attach puts both views into a margin-free vertical layout and
 * connects their change signals. Attach and every resize call ChooseView, which compares the
 * height inside the layout margins with ListMinimumHeight. ComboChanged and ListChanged copy the
 * position into the other view; FSyncing makes the echo from that view return at once. The size
 * hints give the drop-down's height as the minimum, so the layout may shrink the pair down to the
 * drop-down alone.
 */
#include "BoardTypePair.h"

#include <QComboBox>
#include <QLayout>
#include <QListWidget>
#include <QVBoxLayout>

BoardTypePair::BoardTypePair(QWidget* parent) : QWidget(parent) {
    // Expanding vertically, the pair is given the spare height of the page, and that height is
    // what lets ChooseView pick the list.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void BoardTypePair::Attach(QComboBox* combo, QListWidget* list) {
    FCombo = combo;
    FList = list;
    QLayout* box = layout();
    // A layout is created only when the promoted widget has none; a form's own layout is reused.
    if (!box) {
        box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
    }
    // The pair's own minimum is the drop-down's height, whichever view is shown.
    box->setSizeConstraint(QLayout::SetNoConstraint);
    for (QWidget* view : {static_cast<QWidget*>(combo), static_cast<QWidget*>(list)}) {
        // The indexOf check keeps views the form already placed, or a second Attach, from being
        // added twice.
        if (box->indexOf(view) < 0)
            box->addWidget(view);
    }
    box->setAlignment(combo, Qt::AlignTop); // the drop-down alone stays on the first line
    list->setMinimumHeight(0);
    // With no minimum and an Ignored vertical policy, the list's own size hint never makes the
    // pair taller; the list just takes the height the pair has.
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // A refill of the drop-down passes index -1 through this signal, which ComboChanged ignores.
    connect(combo, &QComboBox::currentIndexChanged, this, &BoardTypePair::ComboChanged);
    connect(list, &QListWidget::currentRowChanged, this, &BoardTypePair::ListChanged);
    // The view is chosen at once, because no resize event may follow when the pair already has its
    // final size.
    ChooseView();
}

void BoardTypePair::SyncFromCombo() {
    if (FCombo)
        ComboChanged(FCombo->currentIndex());
}

void BoardTypePair::ComboChanged(int index) {
    if (FSyncing || !FList || index < 0)
        return; // a drop-down being refilled passes through "nothing chosen"
    // setCurrentRow emits currentRowChanged straight away, which calls ListChanged; the flag stops
    // it from setting the drop-down back.
    FSyncing = true;
    FList->setCurrentRow(index);
    FCombo->setToolTip(FCombo->currentText());
    FList->setToolTip(FCombo->currentText());
    FSyncing = false;
}

void BoardTypePair::ListChanged(int row) {
    if (FSyncing || !FCombo || row < 0)
        return;
    FSyncing = true;
    FCombo->setCurrentIndex(row);
    // A row with no item gives empty tool tips.
    const QString text = FList->item(row) ? FList->item(row)->text() : QString();
    FList->setToolTip(text);
    FCombo->setToolTip(text);
    FSyncing = false;
}

QSize BoardTypePair::minimumSizeHint() const {
    // The drop-down's full size hint height, not its minimum, so the closed drop-down always fits
    // whole.
    const int comboHeight = FCombo ? FCombo->sizeHint().height() : 0;
    return {FCombo ? FCombo->minimumSizeHint().width() : 0, comboHeight};
}

QSize BoardTypePair::sizeHint() const {
    const QSize hint = minimumSizeHint();
    // With ListMinimumHeight 100 the extra height is 4 * 100 / 3 = 133, so at its preferred height
    // the pair has more than 100 pixels and shows the list.
    return {hint.width(), hint.height() + 4 * ListMinimumHeight / 3};
}

void BoardTypePair::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ChooseView();
}

void BoardTypePair::ChooseView() {
    if (!FCombo || !FList)
        return;
    const QMargins m = layout() ? layout()->contentsMargins() : QMargins();
    const int available = height() - m.top() - m.bottom();
    // Example: with no margins, a height of 100 gives available 100, not more than the limit, so
    // the drop-down is shown; 101 shows the list.
    FListShown = available > ListMinimumHeight;
    // Keep the focus on the choice when its view changes.
    const bool hadFocus = FCombo->hasFocus() || FList->hasFocus();
    FList->setVisible(FListShown);
    FCombo->setVisible(!FListShown);
    if (hadFocus)
        (FListShown ? static_cast<QWidget*>(FList) : FCombo)->setFocus();
}
