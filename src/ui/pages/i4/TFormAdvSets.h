// The small window of additional parameters of the framed and nailed boxes: whether the
// panels are built without their inner frame. It has no logic of its own; the page reads
// and writes its check box. Created with the page, it lives as long as the page.
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;

namespace Ui {
class TFormAdvSets;
}

class TFormAdvSets : public QDialog {
    Q_OBJECT
public:
    explicit TFormAdvSets(QWidget* parent = nullptr);
    ~TFormAdvSets() override;

    QCheckBox* ExcludeInFrame() const;

private:
    std::unique_ptr<Ui::TFormAdvSets> FUi;
};
