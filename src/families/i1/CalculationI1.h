// One calculation pass of a board panel box: derived sizes and counts written back into the
// record, one 3D block per part, the parts rows with nails, volume and weight, the print
// tables and the cost breakdown, in their fixed order.
#pragma once

#include "BoxRecordI1.h"

#include "model/DBLinks.h"

#include <QString>
#include <cstdint>

class Catalog;
class BlockList;
class TResultsList;

class CalculationI1 {
public:
    // blocks may be null: the model is then not built.
    CalculationI1(I1::TMinBoxData& BD, const Catalog& catalog, TResultsList& LV, BlockList* blocks,
                  const TDBLinks& links);

    // Runs the pass; returns the price of all boxes. Throws CalcError when a catalog row is
    // missing or the design is too large; what was written so far stays.
    long double Run();

private:
    struct Fill; // the boards of one span

    void Prepare();
    void DeriveSizes();
    void PushWalls();
    void PushBottomAndLid();
    void PushFloorDeck();
    void RecommendBelts();
    void PushSkids();
    void PushBelts();
    void PushCornerStrips(long double Xi);
    void PushSideBracing(int i, long double Xi, long double Yu, int u);
    void OuterSizes();
    void WriteRows();
    void PushEndPlanksUpright();
    void PushEndPlanksAcross();
    void PushEndBracing(long double D);
    void PushWoodenHandles(long double h);
    void PushTape();
    void PushGlassine();

    Fill FillSpan(long double span, long double gap) const;
    void WoodRow(const QString& name, long double T, long double W, long double L, long double n,
                 int table);
    void ItemRow(const QString& name, long double q, long double price, bool qAsStr5 = false);
    void AddNails(long double n);
    void Reserve(long double blocks);
    void Push(long double x, long double y, long double z, long double l, long double w,
              long double h, uint32_t clr, uint8_t mat);
    void PushRotated(long double x, long double y, long double z, long double l, long double w,
                     long double h, long double ax, long double ay, long double az, uint32_t clr,
                     uint8_t mat);

    bool Runners() const; // I-3, I-4
    bool BoardBottom() const { return !Runners(); }

    I1::TMinBoxData& BD;
    const TDBLinks& Links;
    const Catalog& Cat;
    TResultsList& LV;
    BlockList* Blocks;

    int64_t FPushed = 0;
    uint32_t BaseColour = 0xFFFFFF;
    uint32_t BarColour = 0xFFFFFF;
    // Notation of the pass, in metres.
    long double BL = 0, BW = 0, Sp = 0, BtW = 0, BtL = 0, W0 = 0, H0 = 0, L0 = 0;
    long double Tb = 0, Tf = 0, Li = 0, LM = 0;
    long double WoodVolume = 0; // m³ of one box
    long double Materials = 0;  // materials total of one box
    long double BeltPitch = 0;  // the belt spacing the bracing uses
};
