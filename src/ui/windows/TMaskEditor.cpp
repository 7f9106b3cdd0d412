/*
 * Edits a box's description mask in a modal dialog. The constructor fills the token table from
 * FBox.FillListVar and puts the box's current and default masks into two fields. Refresh then
 * recomputes, through FBox.GetInfo, the preview of the whole mask and each token's own value.
 * Refresh runs on every text change, on each show, on release of Enter in the mask and after a
 * double-clicked token is appended. ChangeMask drives the dialog and hands the edited mask back to
 * the box only on acceptance.
 */
#include "TMaskEditor.h"

#include "model/TBoxData.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// The box is held by reference, so it must outlive the editor; ChangeMask keeps both in one stack
// frame.
TMaskEditor::TMaskEditor(TBoxData& box, QWidget* parent) : QDialog(parent), FBox(box) {
    setObjectName(QStringLiteral("FormMaskEdit"));
    setWindowTitle(QStringLiteral("Редактирвоание маски описание"));
    setMinimumSize(640, 420);

    FTokens = new QTreeWidget(this);
    FTokens->setObjectName(QStringLiteral("ListViewVars"));
    FTokens->setColumnCount(3);
    FTokens->setHeaderLabels(
        {QStringLiteral("Шаблон"), QStringLiteral("Текущее"), QStringLiteral("Описание/Значение")});
    FTokens->setRootIsDecorated(false);
    FTokens->setAlternatingRowColors(true);
    FTokens->header()->resizeSection(0, 120);
    FTokens->header()->resizeSection(1, 200);
    FTokens->setToolTip(QStringLiteral("Двойной щелчок добавляет шаблон в маску"));
    MaskRows rows;
    FBox.FillListVar(rows);
    for (const MaskRow& row : rows)
        new QTreeWidgetItem(FTokens, {row.Token, row.Current, row.Description});
    connect(FTokens, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { AppendToken(FTokens->indexOfTopLevelItem(item)); });

    FMask = new QLineEdit(FBox.InfoMask, this);
    FMask->setObjectName(QStringLiteral("EditMask"));
    connect(FMask, &QLineEdit::textChanged, this, &TMaskEditor::Refresh);
    // The filter catches Enter in this field before the dialog sees it; see eventFilter.
    FMask->installEventFilter(this);
    FDefault = new QLineEdit(FBox.DefaultMask, this);
    FDefault->setObjectName(QStringLiteral("EditDefaultMask"));
    FDefault->setReadOnly(true);
    // Position 0 makes the start of a long mask the part that shows.
    FDefault->setCursorPosition(0);
    FMask->setCursorPosition(0);
    FPreview = new QLabel(this);
    FPreview->setObjectName(QStringLiteral("LabelPreview"));
    FPreview->setWordWrap(true);
    FPreview->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FPreview->setFrameShape(QFrame::StyledPanel);
    FPreview->setMinimumHeight(44);
    FPreview->setStyleSheet(QStringLiteral("background: white; padding: 4px;"));

    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(QStringLiteral("Маска:"), FMask);
    form->addRow(QStringLiteral("По умолчанию:"), FDefault);
    form->addRow(QStringLiteral("Описание:"), FPreview);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* done = buttons->addButton(QStringLiteral("Готово"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("ButtonDone"));
    // Enter in the mask refreshes the preview; it must not close the window.
    done->setAutoDefault(false);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTokens, 1);
    layout->addLayout(form);
    layout->addWidget(buttons);
    Refresh();
}

bool TMaskEditor::ChangeMask(QWidget* parent, TBoxData& box) {
    // The editor is modal; Cancel, Escape or closing the window leave the box's mask unchanged.
    TMaskEditor editor(box, parent);
    if (editor.exec() != QDialog::Accepted)
        return false;
    box.SetNewMask(editor.MaskText());
    return true;
}

QString TMaskEditor::MaskText() const {
    return FMask->text();
}

void TMaskEditor::SetMaskText(const QString& text) {
    FMask->setText(text);
}

QString TMaskEditor::PreviewText() const {
    return FPreview->text();
}

void TMaskEditor::AppendToken(int row) {
    // Rows outside the table, such as the -1 that indexOfTopLevelItem gives for an item it does
    // not hold, are ignored.
    if (row < 0 || row >= FTokens->topLevelItemCount())
        return;
    // The blank is added even to an empty mask, which then starts with it: "" becomes a blank
    // followed by the token.
    FMask->setText(FMask->text() + QLatin1Char(' ') + FTokens->topLevelItem(row)->text(0));
    Refresh();
}

void TMaskEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Recomputed on each show, so a dialog shown again displays values taken at that moment.
    Refresh();
}

bool TMaskEditor::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (watched == FMask && (press || event->type() == QEvent::KeyRelease)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Both press and release of Enter are swallowed, but the preview is refreshed only on
            // release, so once per keystroke.
            if (!press)
                Refresh();
            // Enter belongs to the mask: it must not reach the dialog, whose default
            // button would take the mask and close the window.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TMaskEditor::Refresh() {
    FPreview->setText(FBox.GetInfo(FMask->text()));
    // Each token is passed to GetInfo alone, so the second column holds that token's own result,
    // apart from the rest of the mask.
    for (int i = 0; i < FTokens->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = FTokens->topLevelItem(i);
        item->setText(1, FBox.GetInfo(item->text(0)));
    }
}
