// The box design of the plywood and hardboard boxes on cleats (types II-1, III, IV, VI):
// one object per type, holding the type's design record, its defaults in Properties.ini,
// the calculation and the reopening of stored designs.
#pragma once

#include "BoxRecordI2.h"

#include "model/TRecordBox.h"

#include <QStringList>
#include <memory>

class TBoxDataI2 : public TRecordBox<I2::TMinBoxData> {
public:
    TBoxDataI2(BoxContext& ctx, I2::TBoxType type, QObject* tab = nullptr);

    bool ReplaceTemplate(int TMP, QString& STR) const override;
    int Calc() override;
    // The print sheet of Data (a stored record), or of the own record when Data is empty.
    bool ConstructPrint(TReport* Report, const QByteArray& Data) override;
    void CreatePreview() override;
    TFrameRegisterRecord Init() override;
    void LoadProp() override;
    bool SaveProp() override;
    void SetDefault() override;
    void ReloadData() override;

    // The parts list, the 3D model and the cost lines of the current record; returns the
    // price of all boxes. Raises CalcError on a missing catalog row.
    long double Calculation();

    I2::TBoxType FGetBoxType() const { return I2::BoxTypeFromByte(FData.FBoxType); }

    // The first board or box size of the record not above 0 (I2::RefusedSizeField).
    QString RefusedSizeField() const override;

protected:
    QString ArchiveVersionMessage() const override;
    // The page's reading rules applied to the record (I2::ApplyCBDRules).
    CBDResult ApplyCBDRules() override;

private:
    // The first DID of catalog group 3 (the sheets), 0 when the group is empty.
    int32_t FirstCoverDID() const;
    // The built-in defaults SetDefault gives the record's fields.
    void SetDefaultFields(I2::TMinBoxData& D) const;
    // The current record with the built-in defaults set (LoadProp's fallbacks).
    I2::TMinBoxData DefaultRecord() const;

    I2::TMinBoxData FData;
};
