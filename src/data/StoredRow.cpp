#include "StoredRow.h"

#include "TableView.h"

#include <stdexcept>

QByteArray StoredRow::ReadData() const {
    // A row another workstation deleted meanwhile has no record to read.
    QByteArray bytes;
    if (!FView.ReadStoredBlob(QStringLiteral("Data"), bytes))
        throw std::runtime_error("the row is no longer stored");
    return bytes;
}
