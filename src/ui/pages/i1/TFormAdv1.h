// The additional parameters window of the board panel boxes ("Дополнительные
// параметры"): another thickness for the bottom boards and for the end-frame planks.
#pragma once

#include "families/i1/BoxRecordI1.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TFormAdv1;
}

class TFormAdv1 : public QDialog {
    Q_OBJECT
public:
    explicit TFormAdv1(QWidget* parent = nullptr);
    ~TFormAdv1() override;

    // The four other-thickness fields of the record.
    void Show(const I1::TMinBoxData& d);
    void Read(I1::TMinBoxData& d);

private:
    // A thickness field is usable only while its check box is on.
    void UpdateEnabling();

    std::unique_ptr<Ui::TFormAdv1> FUi;
};
