// One calculation of a family I-4 design: the derived sizes and counts, the 3D model
// part by part, the parts list with its print tables, consumables, weight and the cost
// breakdown. Reads and writes the design record; lives for one run.
#pragma once

#include "BoxRecordI4.h"

#include "model/CalculationPass.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class CalculationI4 : public CalculationPass {
public:
    // blocks may be null: the model is then not built.
    CalculationI4(I4::TMinBoxData& BD, const Catalog& catalog, TResultsList& results,
                  BlockList* blocks, I4::TBoxType type);

    // Runs the whole calculation; returns the price of all boxes. Raises CalcError.
    long double Run();

private:
    // --- structure and model ---
    void Prepare();
    void DeriveSizes();
    void EmitFloor();
    void EmitFramedLid();
    void EmitNailedLid();
    void EmitCrossBars();
    void EmitRunners();
    void EmitSheetSidePanels();
    void EmitBoardSidePanels();
    void EmitSheetEndPanels();
    void EmitBoardEndPanels();
    void EmitCornerStrips(long double Zs);
    void EmitGlassine();

    // --- parts list ---
    void WriteBottomRows();
    void WriteLidRows();
    void WriteBoardPanelRows();
    void WriteSheetPanelRows();
    void WriteTimberTotal();
    void WriteConsumables();
    void WriteWeight();

    // A timber or sheet row, also written into print table `group`.
    void WoodRow(const QString& caption, int group, long double t, long double b, long double l,
                 long double n);
    void SheetRow(const QString& caption, int group, long double t, long double b, long double l,
                  long double n);

    // Catalog lookups by the low 16 bits of an id.
    long double Cost(int32_t id) const;
    long double Data(int32_t id) const;

    // Belt counts in force: the stored count while its flag is set, else 0.
    long double VertF() const;
    long double HorzF() const;
    long double VertS() const;
    long double HorzS() const;
    long double VertT() const;
    // Braces per bay: 0 none, 1 for "Укосины" (also any unknown kind), 2 for "Кресты".
    int BracesPerBay() const;

    I4::TMinBoxData& BD;
    const I4::TBoxType FType;

    uint32_t FBase = 0xFFFFFF;
    uint32_t FShade = 0xFFFFFF;
    long double k = 1;  // 0 when the panels have no inner frame
    long double Lx = 0; // outer length
    long double Wx = 0; // outer width
    long double H = 0;  // panel height
    long double X0 = 0; // outer start along X
};
