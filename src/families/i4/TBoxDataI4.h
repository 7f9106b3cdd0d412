// The design object of family I-4 (framed panel boxes VIII-1, VIII-2 and nailed boxes
// VII-1): its record, defaults, Properties.ini keys, archive paths and calculation.
#pragma once

#include "BoxRecordI4.h"

#include "model/TRecordBox.h"

#include <memory>

class IniFile;

class TBoxDataI4 : public TRecordBox<I4::TMinBoxData> {
public:
    TBoxDataI4(BoxContext& ctx, I4::TBoxType type, QObject* tab = nullptr);

    bool ReplaceTemplate(int TMP, QString& STR) const override;
    int Calc() override;
    // The print sheet of the design (Data empty) or of a stored record (an archived box).
    bool ConstructPrint(TReport* Report, const QByteArray& Data) override;
    void CreatePreview() override;
    TFrameRegisterRecord Init() override;
    void LoadProp() override;
    bool SaveProp() override;
    void SetDefault() override;
    void ReloadData() override;

    I4::TBoxType FGetBoxType() const { return FBoxType; }
    // The runner length; with DoCBD the inputs are read first (-1 when that fails).
    // Also sets CoverDepth and FaceD.
    long double GetTimberOutL(bool DoCBD);
    // Fills the results list, the 3D model and the computed fields; returns the price of
    // all boxes. Raises CalcError on a catalog lookup failure or an oversized model.
    long double Calculation();

    I4::TMinBoxData BoxData;

    static QString BIDOf(I4::TBoxType type);

    // The first board or box size of the record not above 0 (I4::RefusedSizeField).
    QString RefusedSizeField() const override;

protected:
    QString ArchiveVersionMessage() const override;
    QString ArchiveReadMessage() const override;
    // The rules of the input page over the record (I4::ApplyCBDRules).
    CBDResult ApplyCBDRules() override;

private:
    void LoadRecordKeys(const IniFile& ini);
    void SaveRecordKeys(IniFile& ini) const;
    int32_t FirstCoverDID() const;

    I4::TBoxType FBoxType;
};
