/*
 * Turns a BID into a box object with its field table by trying CreateBoxDataI1, CreateBoxDataI2
 * and CreateBoxDataI4 in that order. The first factory that returns a box also decides which table
 * is paired with it.
 */
#include "BoxFactory.h"

#include "families/i1/FieldTableI1.h"
#include "families/i1/TBoxDataI1.h"
#include "families/i2/FieldTableI2.h"
#include "families/i2/TBoxDataI2.h"
#include "families/i4/I4FieldTable.h"
#include "families/i4/TBoxDataI4.h"

BoxKind CreateBoxKind(BoxContext& ctx, const QString& BID) {
    BoxKind kind;
    if ((kind.box = CreateBoxDataI1(ctx, BID))) {
        kind.fields = &I1FieldTable();
    } else if ((kind.box = CreateBoxDataI2(BID, ctx))) {
        kind.fields = &I2FieldTable();
    } else if ((kind.box = CreateBoxDataI4(ctx, BID))) {
        kind.fields = &I4FieldTable();
    }
    // When no factory knows the BID, box stays empty, and callers test it before use.
    return kind;
}

QStringList AllBIDs() {
    return {QStringLiteral("I-1"),    QStringLiteral("I-2"),  QStringLiteral("I-3"),
            QStringLiteral("I-4"),    QStringLiteral("II-1"), QStringLiteral("III"),
            QStringLiteral("IV"),     QStringLiteral("VI"),   QStringLiteral("VIII-1"),
            QStringLiteral("VIII-2"), QStringLiteral("VII-1")};
}
