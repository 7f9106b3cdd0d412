// The naming-mask editor: the tokens of the box type with their current values, the
// editable mask with a live preview of the description, and the family's built-in mask.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TBoxData;

class TMaskEditor : public QDialog {
    Q_OBJECT
public:
    TMaskEditor(TBoxData& box, QWidget* parent = nullptr);

    // Opens the editor on box; on "Готово" the new mask is taken (SetNewMask) and true returned.
    static bool ChangeMask(QWidget* parent, TBoxData& box);

    QString MaskText() const;
    void SetMaskText(const QString& text);
    QString PreviewText() const;
    // Appends a blank and the token of row to the mask (a double click on the row).
    void AppendToken(int row);
    QTreeWidget* TokenList() const { return FTokens; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();

    TBoxData& FBox;
    QTreeWidget* FTokens;
    QLineEdit* FMask;
    QLineEdit* FDefault;
    QLabel* FPreview;
};
