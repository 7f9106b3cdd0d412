// The board panel box design (types I-1 ... I-4): its record, defaults, per-type defaults in
// Properties.ini, the reading of stored records and the calculation of the parts, the 3D
// blocks and the price.
#pragma once

#include "BoxRecordI1.h"

#include "model/TRecordBox.h"

#include <memory>

class Catalog;
class TResultsList;

class TBoxDataI1 : public TRecordBox<I1::TMinBoxData> {
public:
    TBoxDataI1(BoxContext& ctx, I1::TBoxType type, QObject* tab = nullptr);

    bool ReplaceTemplate(int TMP, QString& STR) const override;
    int Calc() override;
    // Fills the report with the print sheet of Data (a stored record of this family), or of
    // the own record when Data is empty; the own record is never changed.
    bool ConstructPrint(TReport* Report, const QByteArray& Data) override;
    // Draws the page's two views of the own record into PreviewImage (run by Calc).
    void CreatePreview() override;
    TFrameRegisterRecord Init() override;
    void LoadProp() override;
    bool SaveProp() override;
    void SetDefault() override;
    void ReloadData() override;

    // The runner length: BoxL + 2 x cross bar width + 2 x board + 2 x end-frame plank, as a
    // 32-bit float. DoCBD first reads the page into the record (CBD): -1 when that fails.
    long double GetTimberOutL(bool DoCBD);

    // The whole pass: parts rows, blocks, cost breakdown; returns the price of all boxes.
    // Throws CalcError on a missing catalog row (what was written so far stays).
    long double Calculation(TResultsList& LV);

    I1::TBoxType FGetBoxType() const { return FBoxType; }

    // The first board or box size of the record not above 0 (I1::RefusedSizeField).
    QString RefusedSizeField() const override;

protected:
    QString ArchiveVersionMessage() const override;
    QString ArchiveReadMessage() const override;
    // The rules the input page applies to the record before a calculation (I1::ApplyCBDRules).
    CBDResult ApplyCBDRules() override;

private:
    // The built-in defaults SetDefault gives the record's fields.
    void SetDefaultFields(I1::TMinBoxData& d) const;
    // The current record with the built-in defaults set (LoadProp's fallbacks).
    I1::TMinBoxData DefaultRecord() const;

    I1::TBoxType FBoxType;
    I1::TMinBoxData FData{};
};

// The registration data of one board panel box type.
struct I1TypeInfo {
    const char* BID;
    const char* Name;
    const char* Desc;
    long double MaxWeight;
};
const I1TypeInfo& I1TypeInfoOf(I1::TBoxType type);
