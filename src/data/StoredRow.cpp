#include "StoredRow.h"

#include "TableView.h"

#include <stdexcept>

QByteArray StoredRow::ReadData() const {
    if (FView.RecNo() < 0)
        throw std::runtime_error("no current row");
    return FView.AsBlob(QStringLiteral("Data"));
}
