// One choice shown twice: the board type as a list box where the page has room for it and
// as a drop-down where it has not. The pair takes all the height its layout offers; the
// list is shown only when that is more than ListMinimumHeight pixels, otherwise the
// drop-down. Choosing in either selects the same position in the other and copies the
// chosen text into both tool tips.
//
// In a Designer form: a QWidget promoted to BoardTypePair holding the QComboBox and the
// QListWidget; the page calls Attach once after setupUi.
#pragma once

#include <QWidget>

class QComboBox;
class QListWidget;

class BoardTypePair : public QWidget {
    Q_OBJECT
public:
    static constexpr int ListMinimumHeight = 100;

    explicit BoardTypePair(QWidget* parent = nullptr);

    // The two views; they are put into the pair's layout when they are not in it yet.
    void Attach(QComboBox* combo, QListWidget* list);
    QComboBox* Combo() const { return FCombo; }
    QListWidget* List() const { return FList; }
    // Whether the list (rather than the drop-down) is the view shown.
    bool ListShown() const { return FListShown; }
    // Brings the list and the tool tips in line with the drop-down's choice (after the
    // drop-down was filled or set from a record).
    void SyncFromCombo();

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ComboChanged(int index);
    void ListChanged(int row);
    void ChooseView();

    QComboBox* FCombo = nullptr; // children of the pair once attached
    QListWidget* FList = nullptr;
    bool FListShown = true;
    bool FSyncing = false;
};
