// One calculation of a plywood/hardboard box on cleats: the parts list with its running
// totals, the print parts table, the 3D blocks in their fixed order, the weight and the cost
// lines. Reads the design record and the catalog, writes the computed record fields.
#pragma once

#include "BoxRecordI2.h"

#include "model/CalculationPass.h"
#include "model/DBLinks.h"

#include <QString>
#include <QStringList>

class CalculationI2 : public CalculationPass {
public:
    // blocks may be null: the model is then not built.
    CalculationI2(I2::TMinBoxData& BD, const Catalog& catalog, TResultsList& LV, BlockList* blocks,
                  const TDBLinks& links);

    // Runs every step; returns the price of all boxes. Raises CalcError on a missing catalog
    // row or a model too large; the rows and blocks made so far stay.
    long double Run();

    // Staples for a cleat run of runLength metres: one per 50 mm, rounded half to even, plus one.
    static long double StapleCount(long double runLength);

private:
    void Start();
    void ComputeDerivedSizes();
    void RefuseOversizedModel() const;
    void AddCleatRows();
    void AddSheetRows();
    void AddBeltRows();
    void AddRunnerRow();
    void AddHandles();
    void AddTimberSummary();
    void AddTape();
    void AddGlassine();
    void AddPainting();
    void AddLocks();
    void AddHinges();
    void AddCradles();
    void AddNails();
    void AddStaples();
    void AddWeight();

    // A timber row, also kept in the record's parts table.
    void AddWoodRow(const QString& name, long double d, long double w, long double l,
                    long double n);
    void AddSheetRow(const QString& name, long double c, long double w, long double l,
                     long double n);
    // Keeps the row in the record's parts table for the print sheet (sizes in millimetres).
    void CaptureRow(const QStringList& cells);

    // The blocks of the model, group by group.
    void EmitSheets();
    void EmitBaseCleats();
    void EmitBelts();
    void EmitRunners();
    void EmitSideCleats();
    void EmitTopBottomCleats();
    void EmitHandles(long double h);
    void EmitTape();
    void EmitGlassine();

    I2::TBoxType Type() const { return I2::BoxTypeFromByte(BD.FBoxType); }
    bool TypeIIIorVI() const {
        return Type() == I2::TBoxType::btIII || Type() == I2::TBoxType::btVI;
    }

    I2::TMinBoxData& BD;
    const TDBLinks& links;

    // Sizes of the design (metres), read once at the start.
    long double L = 0, W = 0, H = 0, t = 0, b = 0, bt = 0, bw = 0, c = 0, lt = 0;
    uint16_t N = 0;

    uint32_t BaseColor = 0xFFFFFF;
    uint32_t SheetColor = 0xFFFFFF;
};
