// The input page of the family's box types (TabSheetPackI2): the fields of a design, read
// into the record by CBD and shown from it by SBD.
#pragma once

#include "model/TBoxPage.h"

#include <QWidget>

class TPageI2 : public QWidget, public TBoxPage {
    Q_OBJECT
public:
    explicit TPageI2(QWidget* parent = nullptr);

    bool ReadPage(TBoxData& box) override;
    bool ShowPage(const TBoxData& box) override;
    CatalogSelector* Selector(const QString& objectName) override;
    void SelectorsFilled(const TBoxData& box) override;
};
