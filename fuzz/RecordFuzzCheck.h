// Runs one design record, however corrupt, through what the program does with a stored
// design (reopen it from the archive, apply the input page's rules, calculate) and says
// whether the answer was sound: either a calculated box with its cost rows, or a failure
// with a message for the user. Shared by the fuzz programs and the corpus replay test.
#pragma once

#include "families/BoxRegistry.h"
#include <QByteArray>
#include <QString>

class TBoxData;
class TResultsList;

// How far one reopening went: the stored record taken, the calculation of the reopened
// design, the page rules and the recalculation after them.
struct ReopenOutcome {
    bool reopened = false;
    bool reopenCalculated = false;
    bool rulesPassed = false;
    bool recalculated = false;
};

// Checks the outcome of one Calc() that returned rc. Empty when sound, otherwise what
// is wrong.
QString CheckCalcOutcome(const TBoxData& box, int rc, const TResultsList& results);

// Reopens a record of the box's own length as the archive does (which calculates it), then
// applies the input page's rules and recalculates when they pass. Empty when every answer was
// sound; outcome, when given, tells how far it went.
QString CheckReopenAndRecalculate(TBoxData& box, const QByteArray& record,
                                  const TResultsList& results, ReopenOutcome* outcome = nullptr);
// Offers data, whose length is not the box's record size, as a stored record: it must be
// refused and leave the design as it was. Empty when it was.
QString CheckRefusedRecord(TBoxData& box, const QByteArray& data);

// Reopens data as a stored record of box type BID (refused unless its length is the
// record size, which must leave the design untouched), then the same bytes padded with
// zeros or cut to the record size and, when shorter, laid over the type's default design;
// calculates each as reopening and recalculating do, against the shipped catalog. appPath is the
// program folder (Properties.ini is read from it). Empty when every step was sound, otherwise what
// went wrong; an unknown BID is not an error.
QString CheckRecordBlob(const QString& BID, const QByteArray& data, const QString& appPath);
