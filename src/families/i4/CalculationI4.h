// One calculation of a family I-4 design: the derived sizes and counts, the 3D model
// part by part, the parts list with its print tables, consumables, weight and the cost
// breakdown. Reads and writes the design record; lives for one run.
#pragma once

#include "BoxRecordI4.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class Catalog;
class BlockList;
class TResultsList;
enum TMaterial : uint8_t;

class CalculationI4 {
public:
    CalculationI4(I4::TMinBoxData& BD, const Catalog& catalog, TResultsList& results,
                  BlockList& blocks, I4::TBoxType type);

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

    // Refuses a model that would grow beyond MaxModelBlocks with `count` more blocks.
    void Reserve(long double count);
    void Push(long double x, long double y, long double z, long double l, long double w,
              long double h, uint32_t clr, TMaterial mat);
    void PushTurned(long double x, long double y, long double z, long double l, long double w,
                    long double h, long double ax, long double ay, long double az);

    // --- parts list ---
    void WriteBottomRows();
    void WriteLidRows();
    void WriteBoardPanelRows();
    void WriteSheetPanelRows();
    void WriteTimberTotal();
    void WriteConsumables();
    void WriteWeight();

    void TimberRow(const QString& caption, int group, long double t, long double b, long double l,
                   long double n);
    void SheetRow(const QString& caption, int group, long double t, long double b, long double l,
                  long double n);
    void AddRow(const QStringList& cells);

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
    const Catalog& FCatalog;
    TResultsList& FResults;
    BlockList& FBlockList;

    long double FBlocks = 0;
    uint32_t FBase = 0xFFFFFF;
    uint32_t FShade = 0xFFFFFF;
    long double k = 1;  // 0 when the panels have no inner frame
    long double Lx = 0; // outer length
    long double Wx = 0; // outer width
    long double H = 0;  // panel height
    long double X0 = 0; // outer start along X

    long double FTimberVolume = 0;
    long double FRunningMetres = 0;
    long double FSheetVolume = 0;
    long double FMaterials = 0;
};
