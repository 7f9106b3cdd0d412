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

// Checks the outcome of one Calc() that returned rc. Empty when sound, otherwise what
// is wrong.
QString CheckCalcOutcome(const TBoxData& box, int rc, const TResultsList& results);

// Reopens data as a stored record of box type BID (refused unless its length is the
// record size, which must leave the design untouched), then the same bytes padded with
// zeros or cut to the record size and, when shorter, laid over the type's default design;
// calculates each as reopening and recalculating do, against the shipped catalog. appPath is the
// program folder (Properties.ini is read from it). Empty when every step was sound, otherwise what
// went wrong; an unknown BID is not an error.
QString CheckRecordBlob(const QString& BID, const QByteArray& data, const QString& appPath);
