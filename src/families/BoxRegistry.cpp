/*
 * Holds one static table of box types, each with a BID, a family folder name, a factory and a
 * field-table getter. The lookups scan this table in order. CreateBoxKind builds the design object
 * for a BID, AllBIDs lists every BID, and FamilyBIDs lists the BIDs of one folder.
 */
#include "BoxRegistry.h"

#include "i1/FieldTableI1.h"
#include "i1/TBoxDataI1.h"
#include "i2/FieldTableI2.h"
#include "i2/TBoxDataI2.h"
#include "i4/FieldTableI4.h"
#include "i4/TBoxDataI4.h"

namespace {

// Each instantiation fixes the box class and its type constant at compile time, so a plain
// function pointer in the table can create any entry.
template <class Box, auto Type> std::unique_ptr<TBoxData> Make(BoxContext& ctx, QObject* tab) {
    return std::make_unique<Box>(ctx, Type, tab);
}

} // namespace

const QList<BoxTypeEntry>& BoxTypes() {
    // The function-local static is built once, on the first call, and every later call returns the
    // same list.
    static const QList<BoxTypeEntry> types = {
        {"I-1", "i1", Make<TBoxDataI1, I1::TBoxType::btI1>, I1FieldTable},
        {"I-2", "i1", Make<TBoxDataI1, I1::TBoxType::btI2>, I1FieldTable},
        {"I-3", "i1", Make<TBoxDataI1, I1::TBoxType::btI3>, I1FieldTable},
        {"I-4", "i1", Make<TBoxDataI1, I1::TBoxType::btI4>, I1FieldTable},
        {"II-1", "i2", Make<TBoxDataI2, I2::TBoxType::btII>, I2FieldTable},
        {"III", "i2", Make<TBoxDataI2, I2::TBoxType::btIII>, I2FieldTable},
        {"IV", "i2", Make<TBoxDataI2, I2::TBoxType::btIV>, I2FieldTable},
        {"VI", "i2", Make<TBoxDataI2, I2::TBoxType::btVI>, I2FieldTable},
        {"VIII-1", "i4", Make<TBoxDataI4, I4::TBoxType::btVIII1>, I4FieldTable},
        {"VIII-2", "i4", Make<TBoxDataI4, I4::TBoxType::btVIII2>, I4FieldTable},
        {"VII-1", "i4", Make<TBoxDataI4, I4::TBoxType::btVII1>, I4FieldTable},
    };
    return types;
}

BoxKind CreateBoxKind(BoxContext& ctx, const QString& BID, QObject* tab) {
    // This is an exact, case-sensitive comparison, and the first match wins. An unknown BID
    // returns a kind whose box and fields are both null.
    for (const BoxTypeEntry& entry : BoxTypes())
        if (BID == QLatin1String(entry.BID))
            return {entry.create(ctx, tab), &entry.fields()};
    return {};
}

QStringList AllBIDs() {
    QStringList bids;
    for (const BoxTypeEntry& entry : BoxTypes())
        bids << QString::fromLatin1(entry.BID);
    return bids;
}

QStringList FamilyBIDs(const QString& family) {
    QStringList bids;
    for (const BoxTypeEntry& entry : BoxTypes())
        if (family == QLatin1String(entry.family))
            bids << QString::fromLatin1(entry.BID);
    return bids;
}
