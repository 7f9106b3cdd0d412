// The timber window ("Настройка бруса"): the runners, the under-runner boards and the cross
// bars of a box standing on runners, for the families whose boxes have them. The window
// only holds the fields and their behaviour; each family shows its record in it and reads
// it back with its own functions (family I-1: ui/pages/i1/TimberI1.h). Each page owns
// one window.
#pragma once

#include <QDialog>
#include <memory>

class QLineEdit;

namespace Ui {
class TFormTimber;
}

class TFormTimber : public QDialog {
    Q_OBJECT
public:
    explicit TFormTimber(QWidget* parent = nullptr);
    ~TFormTimber() override;

    // A field of the window by objectName (EditLInL … EditWOutC); null for another name.
    QLineEdit* Field(const QString& objectName) const;

    // EditBoardBottomW: the outer runner width alone when both runner widths read alike,
    // else the outer width, " и " and the inner width. Runs whenever either width changes.
    void UpdateBoardBottomWidth();

private:
    std::unique_ptr<Ui::TFormTimber> FUi;
};
