#include "TPageI2.h"

#include <QLabel>
#include <QVBoxLayout>

// Until the page's fields are built, the design keeps the values of its record.
TPageI2::TPageI2(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetPackI2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    auto* heading = new QLabel(QStringLiteral("ГОСТ 5959-80: ящики типов II-1, III, IV, VI"), this);
    heading->setObjectName(QStringLiteral("PageHeading"));
    layout->addWidget(heading);
    layout->addStretch(1);
}

bool TPageI2::ReadPage(TBoxData&) {
    return true;
}

bool TPageI2::ShowPage(const TBoxData&) {
    return true;
}

CatalogSelector* TPageI2::Selector(const QString&) {
    return nullptr;
}

void TPageI2::SelectorsFilled(const TBoxData&) {}
