// The current row of the archive or work view as a stored design: its record column read
// by key when a design is reopened from it.
#pragma once

#include "model/TBoxData.h"

class TableView;

class StoredRow : public ArchiveRow {
public:
    explicit StoredRow(const TableView& view) : FView(view) {}
    QByteArray ReadData() const override;
    bool ReadSizes(long double& L, long double& W, long double& H) const override;

private:
    const TableView& FView;
};
