#include "TPageI1.h"

#include <QLabel>
#include <QVBoxLayout>

// Until the page's fields are built, the design keeps the values of its record.
TPageI1::TPageI1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetPackI1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    auto* heading = new QLabel(QStringLiteral("ГОСТ 10198: ящики типов I-1 … I-4"), this);
    heading->setObjectName(QStringLiteral("PageHeading"));
    layout->addWidget(heading);
    layout->addStretch(1);
}

bool TPageI1::ReadPage(TBoxData&) {
    return true;
}

bool TPageI1::ShowPage(const TBoxData&) {
    return true;
}

CatalogSelector* TPageI1::Selector(const QString&) {
    return nullptr;
}

void TPageI1::SelectorsFilled(const TBoxData&) {}
