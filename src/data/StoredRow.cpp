#include "StoredRow.h"

#include "TableView.h"

#include <stdexcept>

bool StoredRow::ReadSizes(long double& L, long double& W, long double& H) const {
    // A row without sizes (never stored by the program) has nothing to compare.
    if (FView.IsNull(QStringLiteral("L")) && FView.IsNull(QStringLiteral("W")) &&
        FView.IsNull(QStringLiteral("H")))
        return false;
    L = FView.AsCurrency(QStringLiteral("L"));
    W = FView.AsCurrency(QStringLiteral("W"));
    H = FView.AsCurrency(QStringLiteral("H"));
    return true;
}

QByteArray StoredRow::ReadData() const {
    // A row another workstation deleted meanwhile has no record to read.
    QByteArray bytes;
    if (!FView.ReadStoredBlob(QStringLiteral("Data"), bytes))
        throw std::runtime_error("the row is no longer stored");
    return bytes;
}
