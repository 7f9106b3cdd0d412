// The input page of the board panel box types I-1 … I-4 (TabSheetPackI1), with its
// additional parameters window and its timber window: CBD reads the page into a design's
// record in the order of its steps, SBD shows a record, and the page's small behaviours
// (board type list and drop-down, handles panel, belts panel, bracing choice, recommended
// belts, the two windows) run here. The rules over the record's values stay in the core
// (I1::ApplyCBDRules), which the controller applies after the reading.
#pragma once

#include "families/i1/BoxRecordI1.h"
#include "model/CBDResult.h"
#include "model/TBoxPage.h"
#include "ui/pages/common/PageSelectors.h"
#include "ui/pages/common/RefusedField.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class TBoxDataI1;
class TFormAdv1;
class TFormTimber;

namespace Ui {
class TPageI1Form;
}

class TPageI1 : public QWidget, public TBoxPage {
    Q_OBJECT
public:
    explicit TPageI1(QWidget* parent = nullptr);
    ~TPageI1() override;

    bool ReadPage(TBoxData& box) override;
    bool ShowPage(const TBoxData& box) override;
    CatalogSelector* Selector(const QString& objectName) override;
    void SelectorsFilled(const TBoxData& box) override;
    QString RefusedFieldCaption() const override;
    void ShowCalcFailed() override;

    // The result of the last ReadPage: CBDOk, or the code of the step that refused
    // (CBDUnreadable, CBDBadBoard, CBDBadSize, CBDNoMaterial for the board type, CBDNoHandle,
    // CBDNoFastening for the loader height, lock, tape, strip, nails, bracing or pin).
    CBDResult LastReadCode() const { return FReadCode; }
    TFormAdv1& AdvancedWindow() const { return *FAdv1; }
    TFormTimber& TimberWindow() const { return *FTimber; }

    // "Дополнительно": the additional parameters window, modal.
    void OpenAdvancedWindow();
    // "Настроить брусья": the timber window of the current design, for types I-3 and I-4.
    void OpenTimberWindow();
    // The handles panel in place of its button, and back.
    void OpenHandlesPanel();
    void CloseHandlesPanel();
    // A click on the recommended belt count takes it as the belt count.
    void TakeRecommendedBelts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The application-wide focus watch of the handles panel, undone first when the page goes.
    QMetaObject::Connection FFocusWatch;
    void ConnectBehaviours();
    CBDResult ReadSteps(TBoxDataI1& box);
    // The page's field of a board or box size of the record, by its stored name.
    QLineEdit* SizeField(const QString& recordField) const;
    void ShowRecord(const TBoxDataI1& box);
    void ShowBeltsPanel();
    void ShowHandlesCaption();
    void HandlesFocusChanged(QWidget* now);
    // Which fields are usable: the belts' loader, the gap for slatted types, the pin and the
    // timber link for boxes on runners, and each extra's fields while its box is checked.
    void UpdateEnabling();
    bool OnRunners() const;

    std::unique_ptr<Ui::TPageI1Form> FUi;
    PageSelectors FSelectors;
    TFormAdv1* FAdv1 = nullptr;
    TFormTimber* FTimber = nullptr;
    I1::TBoxType FType = I1::TBoxType::btI1;
    CBDResult FReadCode = CBDOk;
    RefusedField FRefused;
};
