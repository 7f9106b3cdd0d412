// One calculation pass of a board panel box: derived sizes and counts written back into the
// record, one 3D block per part, the parts rows with nails, volume and weight, the print
// tables and the cost breakdown, in their fixed order.
#pragma once

#include "BoxRecordI1.h"

#include "model/CalculationPass.h"
#include "model/DBLinks.h"

#include <QString>
#include <cstdint>

class CalculationI1 : public CalculationPass {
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
    // A timber row, also written into print table `table` (1 or 2).
    void WoodRow(const QString& name, long double T, long double W, long double L, long double n,
                 int table);
    // A bought item of q pieces (or q m² with area) at price each.
    void CountRow(const QString& name, long double q, long double price, bool area = false);
    void AddNails(long double n);

    bool Runners() const; // I-3, I-4
    bool BoardBottom() const { return !Runners(); }

    I1::TMinBoxData& BD;
    const TDBLinks& Links;

    uint32_t BaseColour = 0xFFFFFF;
    uint32_t BarColour = 0xFFFFFF;
    // Notation of the pass, in metres.
    long double BL = 0, BW = 0, Sp = 0, BtW = 0, BtL = 0, W0 = 0, H0 = 0, L0 = 0;
    long double Tb = 0, Tf = 0, Li = 0, LM = 0;
    long double BeltPitch = 0; // the belt spacing the bracing uses
};
