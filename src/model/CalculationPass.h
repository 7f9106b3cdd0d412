// What every family's calculation pass does alike: it empties and fills the results list
// and the block list, keeps the model within the size limit, writes the parts rows with
// their running totals (timber volume with the 1.15 allowance, running metres, sheet
// volume, materials) and reads the sizes it showed back as numbers for the print tables.
// A family's CalculationIN derives from it and adds its own parts.
#pragma once

#include "TBoxObject.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class BlockList;
class Catalog;
class TResultsList;

class CalculationPass {
public:
    CalculationPass(const CalculationPass&) = delete;
    CalculationPass& operator=(const CalculationPass&) = delete;

protected:
    // blocks may be null: the model is then not built, but its size is still limited.
    CalculationPass(const Catalog& catalog, TResultsList& results, BlockList* blocks);
    ~CalculationPass() = default;

    // --- the model ---
    // Empties the results list and the block list and sets the running totals to 0.
    void StartPass();
    // Puts the model's centre at the origin of the scene (the inner box of L x W x H) and asks
    // the view to level its camera.
    void CentreModel(long double L, long double W, long double H);
    // Refuses (CalcError) a model that would grow beyond MaxModelBlocks with `more` blocks.
    void ReserveBlocks(long double more) const;
    // The blocks pushed from now on belong to this part of the parts list (the hidden-parts
    // list of the 3D view names them so).
    void NamePart(const QString& name);
    // One block at corner (x, y, z) with extent (l, w, h), within the size limit.
    void PushBlock(long double x, long double y, long double z, long double l, long double w,
                   long double h, uint32_t clr, TMaterial mat);
    // The same turned by (ax, ay, az) degrees.
    void PushTurnedBlock(long double x, long double y, long double z, long double l, long double w,
                         long double h, long double ax, long double ay, long double az,
                         uint32_t clr, TMaterial mat);

    // --- the parts rows ---
    // A timber row: thickness, width, length, one piece's volume with the 1.15 allowance,
    // count, volume, price per m³ and sum. Adds to the timber volume, the running metres and
    // the materials; returns the cells.
    QStringList TimberRow(const QString& name, long double t, long double w, long double l,
                          long double n, long double price);
    // A bought item: the quantity text, the unit price and the sum; adds the sum to the
    // materials.
    void ItemRow(const QString& name, const QString& quantity, long double price, long double sum);
    // A lump sum of its own (the cradles): the sum only, added to the materials.
    void LumpSumRow(const QString& name, long double sum);
    // The nails: count, mass of one, price per unit of mass and the sum price·count·mass.
    void NailsRow(long double count, long double mass, long double price);
    // A total under the rows ("-" and the value in the seventh column), `cells` wide.
    void SummaryRow(const QString& value, int cells = 9);
    // Adds a row as given, its sum to the materials.
    void MaterialRow(const QStringList& cells, long double sum);

    const Catalog& FCatalog;
    TResultsList& FResults;
    BlockList* FBlocks;

    long double TimberVolume = 0;  // m³ of one box, with the allowance
    long double RunningMetres = 0; // timber length of one box (and what a family adds)
    long double SheetVolume = 0;   // m³ of sheet of one box
    long double Materials = 0;     // materials total of one box

private:
    long double FPushed = 0;
};

// A size cell of the results list (FloatToStr5: "0,02500", "NAN", "INF", "-INF") read back
// as the number it shows; false for any other text.
bool ReadShownSize(const QString& cell, long double& v);
// The millimetres a size cell shows, as the print sheet writes them ("1 100"); the value of
// an unreadable cell is NaN.
QString ShownMillimetres(const QString& cell);
