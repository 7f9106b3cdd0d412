/*
 * Carries out the steps every family's pass shares, on the catalog, results list and optional
 * block list it is given. StartPass must come first: it clears both lists and zeroes the block
 * count and the totals the later calls add to. Each pushed block is counted in FPushed even when
 * there is no block list, so the model size limit holds for a run without a view. Each row method
 * writes its cells to the results list and adds its sum to Materials; TimberRow also adds to
 * TimberVolume and RunningMetres.
 */
#include "CalculationPass.h"

#include "BlockList.h"
#include "ModelSizeLimit.h"
#include "NumberText.h"
#include "TResultsList.h"

#include <limits>

namespace {

// Multiplies each timber piece's volume. Example: t 0.025, w 0.1, l 1.2 gives 0.003 m³, and
// 0.00345 m³ with the allowance.
constexpr long double TimberAllowance = 1.15L;

} // namespace

CalculationPass::CalculationPass(const Catalog& catalog, TResultsList& results, BlockList* blocks)
    : FCatalog(catalog), FResults(results), FBlocks(blocks) {}

void CalculationPass::StartPass() {
    FResults.Clear();
    if (FBlocks)
        FBlocks->CLRElements();
    FPushed = 0;
    // Without this reset a second pass would add to the first pass's totals.
    TimberVolume = RunningMetres = SheetVolume = Materials = 0;
}

void CalculationPass::CentreModel(long double L, long double W, long double H) {
    if (FBlocks) {
        FBlocks->Trans(TPosition(-L / 2, -W / 2, -H / 2));
        // Follows Trans here, so the view levels its camera on the model just moved.
        FBlocks->LevelCamera();
    }
}

void CalculationPass::ReserveBlocks(long double more) const {
    CheckModelSize(FPushed, more);
}

void CalculationPass::NamePart(const QString& name) {
    if (FBlocks)
        FBlocks->NamePart(name);
}

void CalculationPass::PushBlock(long double x, long double y, long double z, long double l,
                                long double w, long double h, uint32_t clr, TMaterial mat) {
    // Checked before counting, so a refused block is neither counted nor pushed, and the CalcError
    // ends the pass.
    ReserveBlocks(1);
    FPushed += 1;
    if (FBlocks)
        FBlocks->PushElement(TPosition(x, y, z), TProfile(l, w, h), clr, mat);
}

void CalculationPass::PushTurnedBlock(long double x, long double y, long double z, long double l,
                                      long double w, long double h, long double ax, long double ay,
                                      long double az, uint32_t clr, TMaterial mat) {
    ReserveBlocks(1);
    FPushed += 1;
    if (FBlocks)
        FBlocks->PushElement(TPosition(x, y, z), TProfile(l, w, h), TPosition(ax, ay, az), clr,
                             mat);
}

QStringList CalculationPass::TimberRow(const QString& name, long double t, long double w,
                                       long double l, long double n, long double price) {
    // Continuing the example with n 4 and price 100: volume 0.0138 m³, sum 1.38, and RunningMetres
    // gains 4.8 m, which has no allowance.
    const long double piece = t * w * l * TimberAllowance;
    const long double volume = piece * n;
    const long double sum = price * volume;
    const QStringList cells = {name,
                               FloatToStr5(t),
                               FloatToStr5(w),
                               FloatToStr5(l),
                               FloatToStr5(piece),
                               FloatToShort(n),
                               FloatToStr5(volume),
                               FloatToMoney(price),
                               FloatToMoney(sum)};
    FResults.AddRow(cells);
    TimberVolume += volume;
    RunningMetres += l * n;
    Materials += sum;
    return cells;
}

void CalculationPass::ItemRow(const QString& name, const QString& quantity, long double price,
                              long double sum) {
    MaterialRow({name, QString(), QString(), QString(), QString(), quantity, QString(),
                 FloatToMoney(price), FloatToMoney(sum)},
                sum);
}

void CalculationPass::LumpSumRow(const QString& name, long double sum) {
    MaterialRow({name, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                 FloatToMoney(sum)},
                sum);
}

void CalculationPass::NailsRow(long double count, long double mass, long double price) {
    // Example: 200 nails of mass 0.005 at price 80 give 200 × 0.005 × 80 = 80.
    const long double sum = price * count * mass;
    MaterialRow({QStringLiteral("Гвозди"), QString(), QString(), QString(), QString(),
                 FloatToShort(count), FloatToStr5(mass), FloatToMoney(price), FloatToMoney(sum)},
                sum);
}

void CalculationPass::SummaryRow(const QString& value, int cells) {
    // The value sits in the seventh cell. Padding only lengthens the row, so a `cells` below 7
    // still yields seven cells.
    QStringList row = {QStringLiteral("-"), QString(), QString(), QString(),
                       QString(),           QString(), value};
    while (row.size() < cells)
        row.append(QString());
    FResults.AddRow(row);
}

void CalculationPass::MaterialRow(const QStringList& cells, long double sum) {
    FResults.AddRow(cells);
    Materials += sum;
}

bool ReadShownSize(const QString& cell, long double& v) {
    if (ReadFixedText(cell, v))
        return true;
    // Both spellings read as the same quiet NaN, so the sign of "-NAN" is not kept.
    if (cell == QLatin1String("NAN") || cell == QLatin1String("-NAN")) {
        v = std::numeric_limits<long double>::quiet_NaN();
        return true;
    }
    if (cell == QLatin1String("INF") || cell == QLatin1String("-INF")) {
        // The sign comes from the leading '-', so "-INF" reads as negative infinity.
        v = cell.startsWith(QLatin1Char('-')) ? -std::numeric_limits<long double>::infinity()
                                              : std::numeric_limits<long double>::infinity();
        return true;
    }
    return false;
}

QString ShownMillimetres(const QString& cell) {
    long double metres = 0;
    // A cell that is not read as a number becomes NaN rather than 0, so the sheet does not show a
    // size of 0.
    if (!ReadShownSize(cell, metres))
        metres = std::numeric_limits<long double>::quiet_NaN();
    // Cells hold metres; "0,02500" reads as 0.025 and is shown as 25.
    return GroupDigits(FloatToShort(metres * 1000));
}
