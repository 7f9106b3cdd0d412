// The input page of the framed and nailed boxes (TabSheetPackI4), shared by the three
// types of the family: the fields of a design, read into the record by CBD and shown from
// it by SBD, the belts panel, the window of additional parameters and the timber window.
#pragma once

#include "model/TBoxPage.h"
#include "ui/pages/common/PageSelectors.h"
#include "ui/pages/common/RefusedField.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class TBoxController;
class TBoxDataI4;
class TFormAdvSets;
class TFormTimber;

namespace Ui {
class TPageI4;
}

class TPageI4 : public QWidget, public TBoxPage {
    Q_OBJECT
public:
    explicit TPageI4(QWidget* parent = nullptr);
    ~TPageI4() override;

    bool ReadPage(TBoxData& box) override;
    bool ShowPage(const TBoxData& box) override;
    CatalogSelector* Selector(const QString& objectName) override;
    void SelectorsFilled(const TBoxData& box) override;
    QString RefusedFieldCaption() const override;
    void ShowCalcFailed() override;

    // The code the last reading ended with: CBDOk, or the failure code of its step.
    int LastReadCode() const { return FLastReadCode; }
    // The window of additional parameters (created with the page).
    TFormAdvSets* AdvSets() const { return FAdvSets; }
    // The page's timber window (created with the page).
    TFormTimber* Timber() const { return FTimber; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Side by side where the page is wide enough for both columns, else one under the other.
    void ArrangeColumns();

    // The reading steps, in the order the page reads them; each gives 0 or a failure code.
    int ReadPageSteps(TBoxDataI4& box);
    // The page's field of a board or box size of the record, by its stored name.
    QLineEdit* SizeField(const QString& recordField) const;
    void ReadBelts(TBoxDataI4& box);
    void ReadNotes(TBoxDataI4& box);

    void ShowResults(const TBoxDataI4& box);
    void ShowTypeParts(const TBoxDataI4& box);
    void ShowBelts(const TBoxDataI4& box);
    void ShowSizes(const TBoxDataI4& box);
    void ShowChoices(const TBoxDataI4& box);

    void ConnectBehaviours();
    void ChainCommentsTabOrder();
    void OpenBeltsPanel();
    void PlaceBeltsPanel();
    void CloseBeltsPanel();
    void OpenAdvSets();
    void OpenTimberWindow();
    void Calculate();
    // The controller of the main window holding the page (null outside the window).
    TBoxController* Controller() const;

    std::unique_ptr<Ui::TPageI4> FUi;
    PageSelectors FSelectors;
    TFormAdvSets* FAdvSets = nullptr;
    TFormTimber* FTimber = nullptr;
    int FLastReadCode = 0;
    RefusedField FRefused;
};
