// Creates the box design object of any of the eleven box types, with its field table.
#pragma once

#include "model/FieldTable.h"
#include "model/TBoxData.h"

#include <QString>
#include <QStringList>
#include <memory>

struct BoxKind {
    std::unique_ptr<TBoxData> box;
    const FieldTable* fields = nullptr;
};

// The object for a BID, or an empty kind when the BID names no box type.
BoxKind CreateBoxKind(BoxContext& ctx, const QString& BID);
// The eleven BIDs in registration order.
QStringList AllBIDs();
