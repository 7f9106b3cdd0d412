// The input page of the plywood and hardboard boxes on cleats (TabSheetPackI2), shared by
// the types II-1, III, IV and VI: reads a design into the record (CBD), shows the record and
// the calculated outer sizes, price and weight (SBD), and carries the page's behaviours —
// board list and drop-down kept in step, the belts panel, the proposed belt direction, the
// handle choice panel and the options each type allows.
#pragma once

#include "model/CBDResult.h"
#include "model/TBoxPage.h"
#include "ui/pages/common/PageSelectors.h"
#include "ui/pages/common/RefusedField.h"

#include <QWidget>
#include <memory>

namespace Ui {
class TPageI2;
}
namespace I2 {
struct TMinBoxData;
enum class TBoxType : uint8_t;
} // namespace I2
class QComboBox;
class QLineEdit;
class QListWidget;

class TPageI2 : public QWidget, public TBoxPage {
    Q_OBJECT
public:
    explicit TPageI2(QWidget* parent = nullptr);
    ~TPageI2() override;

    bool ReadPage(TBoxData& box) override;
    bool ShowPage(const TBoxData& box) override;
    CatalogSelector* Selector(const QString& objectName) override;
    void SelectorsFilled(const TBoxData& box) override;
    void CalcCommanded() override;
    QString RefusedFieldCaption() const override;
    void ShowCalcFailed() override;

    // The code the last reading ended with: CBDOk, or the failure code of its step.
    CBDResult LastReadCode() const { return FLastReadCode; }
    // Whether the user has been in the belt direction group since the last "Расчет": the
    // direction is then no longer proposed from the sizes.
    bool BeltDirectionTouched() const { return FBeltDirectionTouched; }

signals:
    // The page's "Расчет" button was pressed.
    void CalcRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The application-wide focus watch of the handles panel, undone first when the page goes.
    QMetaObject::Connection FFocusWatch;
    CBDResult ReadFields(I2::TMinBoxData& BD, const TBoxData& box);
    // The page's field of a board or box size of the record, by its stored name.
    QLineEdit* SizeField(const QString& recordField) const;
    void ShowResults(const I2::TMinBoxData& BD);
    void ApplyTypeRules(I2::TBoxType type, const I2::TMinBoxData& BD);
    void ShowInputs(const I2::TMinBoxData& BD, const TBoxData& box);

    // Behaviours of the page.
    void BeltsClicked();
    void ProposeBeltDirection();
    void OpenHandlsPanel();
    void CloseHandlsPanel();
    void HandlsTypeChosen();
    void FocusChanged(QWidget* now);
    void UpdateHandlsCaption();

    std::unique_ptr<Ui::TPageI2> ui;
    PageSelectors FSelectors;
    CBDResult FLastReadCode = CBDOk;
    RefusedField FRefused;
    bool FBeltDirectionTouched = false;
};
