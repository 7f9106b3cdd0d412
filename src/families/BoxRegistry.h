// The one list of the program's eleven box types, in registration order: for each its BID,
// the folder of its family, and the creation of its design object with the field table of
// its record. The command-line calculator, the window, the fuzz programs and the tests all
// find the box types here.
#pragma once

#include "model/FieldTable.h"
#include "model/TBoxData.h"

#include <QString>
#include <QStringList>
#include <memory>

class QObject;

// A box design object with the field table of its record.
struct BoxKind {
    std::unique_ptr<TBoxData> box;
    const FieldTable* fields = nullptr;
};

// One registered box type.
struct BoxTypeEntry {
    const char* BID;
    const char* family; // the family folder: "i1", "i2" or "i4"
    std::unique_ptr<TBoxData> (*create)(BoxContext& ctx, QObject* tab);
    const FieldTable& (*fields)();
};

// The eleven box types in registration order.
const QList<BoxTypeEntry>& BoxTypes();

// The object for a BID, or an empty kind when the BID names no box type.
BoxKind CreateBoxKind(BoxContext& ctx, const QString& BID, QObject* tab = nullptr);
// The eleven BIDs in registration order.
QStringList AllBIDs();
// The BIDs of one family folder name ("i1", "i2", "i4"); empty for any other name.
QStringList FamilyBIDs(const QString& family);
