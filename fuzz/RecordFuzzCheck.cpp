/*
 * Checks whether a design object gives a sound answer to a stored record, built from small steps.
 * CheckRecordBlob opens a fresh headless session for the box type and captures its record right
 * after Init. It then runs CheckRefusedRecord and CheckReopenAndRecalculate on the bytes as given,
 * on the same bytes zero-padded or cut to size, and on them laid over the default.
 * CheckReopenAndRecalculate reopens through InsertDataFromArch and judges the reopened state, and
 * any later Calc, with CheckCalcOutcome. CheckCalcOutcome in turn relies on CheckCostRows for the
 * last nine results rows.
 */
#include "RecordFuzzCheck.h"

#include "HeadlessBoxContext.h"
#include "QuietMessages.h"

#include "families/BoxRegistry.h"
#include "model/MessageSink.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"

#include <array>

namespace {

// Index of the byte in RecordBytes() that a successful Calc must leave at 1.
constexpr int CalculatedOffset = 4;

// A stored row that hands back fixed bytes.
class BytesRow : public ArchiveRow {
public:
    explicit BytesRow(QByteArray data) : FData(std::move(data)) {}
    QByteArray ReadData() const override { return FData; }

private:
    QByteArray FData;
};

// True on the first character in the Cyrillic block U+0400..U+04FF that is also a letter, so
// digits and punctuation alone never make a failure text count as a user message.
bool HasCyrillicLetter(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF && c.isLetter())
            return true;
    }
    return false;
}

// Expected first-column captions of the nine cost rows, indexed from the materials row; entry 0 is
// empty because that row is checked by its prefix instead, and the static array is built once and
// shared by every call.
const std::array<QString, 9>& CostCaptions() {
    static const std::array<QString, 9> captions = {
        QString(), // the materials row: worded per family
        QStringLiteral("Основная з/плата рабочих"),
        QStringLiteral("Налоги"),
        QStringLiteral("Эксплуатационные расходы"),
        QStringLiteral("Себестоимость"),
        QStringLiteral("Прибыль"),
        QStringLiteral("Цена за один ящик без НДС"),
        QStringLiteral("Цена за один ящик с НДС"),
        QStringLiteral("Стоимость всех ящиков")};
    return captions;
}

// The cost rows must be the last nine of the results. With n = 12, row 3 must start with the
// materials prefix, rows 4..11 must match captions 1..8 in order, and rows 0..2 must not repeat
// the final caption, which would show an earlier calculation's rows were left behind.
QString CheckCostRows(const TResultsList& results) {
    const int n = results.RowCount();
    if (n < 9)
        return QStringLiteral("success with %1 results rows, fewer than the nine cost rows").arg(n);
    const auto& captions = CostCaptions();
    const QString materials = results.Cell(n - 9, 0);
    if (!materials.startsWith(QStringLiteral("Итого за материалы")))
        return QStringLiteral("success, but row %1 is \"%2\", not the materials total")
            .arg(n - 9)
            .arg(materials);
    for (int i = 1; i < 9; ++i) {
        const QString caption = results.Cell(n - 9 + i, 0);
        if (caption != captions[i])
            return QStringLiteral("success, but cost row %1 is \"%2\", expected \"%3\"")
                .arg(i)
                .arg(caption, captions[i]);
    }
    for (int r = 0; r < n - 9; ++r) {
        if (results.Cell(r, 0) == captions[8])
            return QStringLiteral("success, but the results hold a second \"%1\" row at %2 "
                                  "(rows of an earlier calculation left behind)")
                .arg(captions[8])
                .arg(r);
    }
    return {};
}

// Prefixes a non-empty problem with the step it came from; an empty problem stays empty, so
// callers can return the result directly.
QString Step(const QString& what, const QString& problem) {
    return problem.isEmpty() ? QString() : what + QStringLiteral(": ") + problem;
}

} // namespace

// rc 0 must come with FCalculated set, the cost rows in place and the record's Calculated byte at
// 1; any other rc must leave FCalculated false and a last error holding a Cyrillic letter, as a
// text meant for the user would.
QString CheckCalcOutcome(const TBoxData& box, int rc, const TResultsList& results) {
    if (rc == 0) {
        if (!box.FCalculated)
            return QStringLiteral("Calc returned 0 but FCalculated is false");
        if (QString problem = CheckCostRows(results); !problem.isEmpty())
            return problem;
        const QByteArray record = box.RecordBytes();
        if (record.size() <= CalculatedOffset || record.at(CalculatedOffset) != 1)
            return QStringLiteral("success, but the record's Calculated byte is not 1");
        return {};
    }
    if (box.FCalculated)
        return QStringLiteral("Calc returned %1 but FCalculated is true").arg(rc);
    if (box.LastError().isEmpty())
        return QStringLiteral("Calc returned %1 with no error text").arg(rc);
    if (!HasCyrillicLetter(box.LastError()))
        return QStringLiteral("Calc failed with a text that is not a user message: \"%1\"")
            .arg(box.LastError());
    return {};
}

QString CheckReopenAndRecalculate(TBoxData& box, const QByteArray& record,
                                  const TResultsList& results, ReopenOutcome* outcome) {
    // out refers either to the caller's outcome or to a local one, so the flags below can be set
    // unconditionally; it is cleared first so a refused record reports that no step was reached.
    ReopenOutcome local;
    ReopenOutcome& out = outcome ? *outcome : local;
    out = ReopenOutcome();
    if (!box.InsertDataFromArch(BytesRow(record), false))
        return QStringLiteral("a stored record of the right length was refused");
    out.reopened = true;
    out.reopenCalculated = box.FCalculated;
    // Reopening calculates, so the reopened state is judged as a Calc that returned 0 when
    // FCalculated is set and -1 otherwise.
    if (QString p = CheckCalcOutcome(box, box.FCalculated ? 0 : -1, results); !p.isEmpty())
        return Step(QStringLiteral("reopened"), p);
    // Input-page rules that refuse the design are a sound answer, so the check ends there without
    // recalculating.
    if (!box.PrepareForCalculation())
        return {};
    out.rulesPassed = true;
    const int rc = box.Calc();
    out.recalculated = rc == 0;
    return Step(QStringLiteral("recalculated"), CheckCalcOutcome(box, rc, results));
}

QString CheckRefusedRecord(TBoxData& box, const QByteArray& data) {
    const QByteArray before = box.RecordBytes();
    if (box.InsertDataFromArch(BytesRow(data), false))
        return QStringLiteral("%1: a stored record of %2 bytes was accepted (size %3)")
            .arg(box.RegInfo.BID)
            .arg(data.size())
            .arg(box.RecordSize());
    if (box.RecordBytes() != before)
        return QStringLiteral("%1: a refused stored record changed the design")
            .arg(box.RegInfo.BID);
    return {};
}

QString CheckRecordBlob(const QString& BID, const QByteArray& data, const QString& appPath) {
    QuietMessages quiet;
    HeadlessBoxContext session(appPath);
    BoxKind kind = CreateBoxKind(session.ctx, BID);
    if (!kind.box)
        return {};
    TBoxData& box = *kind.box;
    box.Init();
    const int size = box.RecordSize();

    // The stored bytes exactly as given: only a record of the right length is reopened.
    const QByteArray before = box.RecordBytes();
    // Only a record of exactly the record size is tried as given; any other length goes to the
    // refusal check and then to the fitted forms.
    if (data.size() == size) {
        if (QString p = CheckReopenAndRecalculate(box, data, session.results); !p.isEmpty())
            return BID + QStringLiteral(" (as stored) ") + p;
        return {};
    }
    if (QString p = CheckRefusedRecord(box, data); !p.isEmpty())
        return p;

    // The same bytes fitted to the record size (zeros after them), and, when shorter,
    // laid over the start of the type's default design.
    QByteArray fitted = data.left(size);
    // When data is longer, left() has already cut it to size and this appends nothing; when
    // shorter, e.g. 10 bytes of a 40-byte record, 30 zeros follow.
    fitted.append(QByteArray(size - fitted.size(), '\0'));
    if (QString p = CheckReopenAndRecalculate(box, fitted, session.results); !p.isEmpty())
        return BID + QStringLiteral(" (zero-padded) ") + p;
    if (data.size() < size) {
        // before was taken right after Init, so the overlay keeps the default design past the
        // given bytes even though the box has since been reopened.
        QByteArray overlaid = before;
        overlaid.replace(0, data.size(), data);
        if (QString p = CheckReopenAndRecalculate(box, overlaid, session.results); !p.isEmpty())
            return BID + QStringLiteral(" (over the default design) ") + p;
    }
    return {};
}
