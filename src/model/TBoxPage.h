// What a box object needs of its input page in the window: reading the page into the
// record (CBD), showing the record on it (SBD) and the page's material selectors, which
// ReloadData fills from the catalog. The window implements it on the family's page widget;
// a box without a page (drevar-calc, tests) works on its record alone.
#pragma once

#include <QString>

class CatalogSelector;
class TBoxData;

class TBoxPage {
public:
    virtual ~TBoxPage() = default;

    // Reads the page and its windows into box's record, the steps in their order; false
    // refuses the inputs (the record keeps what was read before the failing step).
    virtual bool ReadPage(TBoxData& box) = 0;
    // Shows box's record on the page and its windows.
    virtual bool ShowPage(const TBoxData& box) = 0;
    // The page's selector with this objectName, or null when the page has none by that name
    // (the box then fills a selector without a window, keeping only the links).
    virtual CatalogSelector* Selector(const QString& objectName) = 0;
    // Called after box's ReloadData filled the selectors (the page re-runs the behaviours
    // that follow a change of choice).
    virtual void SelectorsFilled(const TBoxData& box) = 0;
    // The calculation command was given ("Расчет"): the page forgets what it keeps only
    // until then.
    virtual void CalcCommanded() {}
    // The hint of the field that made the last ReadPage fail; empty when the refusal is not
    // about one field.
    virtual QString RefusedFieldCaption() const { return {}; }
    // The calculation of the page's box failed: the page shows no price and weight until
    // the next one succeeds.
    virtual void ShowCalcFailed() {}
};
