#include "TPageI4.h"

#include <QLabel>
#include <QVBoxLayout>

// Until the page's fields are built, the design keeps the values of its record.
TPageI4::TPageI4(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetPackI4"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    auto* heading =
        new QLabel(QStringLiteral("ГОСТ 10198-10: ящики типов VIII-1, VIII-2, VII-1"), this);
    heading->setObjectName(QStringLiteral("PageHeading"));
    layout->addWidget(heading);
    layout->addStretch(1);
}

bool TPageI4::ReadPage(TBoxData&) {
    return true;
}

bool TPageI4::ShowPage(const TBoxData&) {
    return true;
}

CatalogSelector* TPageI4::Selector(const QString&) {
    return nullptr;
}

void TPageI4::SelectorsFilled(const TBoxData&) {}
