// What the three box families share about their design record: the record's bytes, its
// key and the summary values the archive and the work list store beside it.
#pragma once

#include "TBoxData.h"

#include "report/TReport.h"

#include <QByteArray>
#include <QDateTime>
#include <cstring>

// Record is a family's packed TMinBoxData; every family names these fields alike.
template <typename Record> class TRecordBox : public TBoxData {
public:
    // record: the family's own record member (bound now, filled by the family).
    TRecordBox(BoxContext& ctx, QObject* tab, Record& record)
        : TBoxData(ctx, tab), FRecord(record) {}

    QString FGetCostumer() const override { return FRecord.Costumer.toQString(); }
    long double FGetW() const override { return FRecord.BoxW * 1000.0L; }
    long double FGetH() const override { return FRecord.BoxH * 1000.0L; }
    long double FGetL() const override { return FRecord.BoxL * 1000.0L; }
    int32_t FGetUID() const override { return FRecord.UID; }
    int32_t FGetCount() const override { return FRecord.BoxCnt; }
    long double FGetCost() const override { return FRecord.LastCost; }
    QDateTime FGetDate() const override { return QDateTime::currentDateTime(); }
    QByteArray FGetData() const override { return RecordBytes(); }
    long double FGetWeight() const override { return FRecord.Weight; }
    long double FGetVolume() const override { return FRecord.M3; }

    void ResetUID() override { SetUID(-1); }
    void SetUID(int32_t aUID) override { FRecord.UID = aUID; }

    // The family's record, the same way in every family.
    Record& Data() { return FRecord; }
    const Record& Data() const { return FRecord; }

    int RecordSize() const override { return static_cast<int>(sizeof(Record)); }
    QByteArray RecordBytes() const override {
        return QByteArray(reinterpret_cast<const char*>(&FRecord), sizeof(Record));
    }
    // Data of any other length than the record's is ignored.
    void SetRecordBytes(const QByteArray& Data) override {
        if (Data.size() != static_cast<qsizetype>(sizeof(Record)))
            return;
        std::memcpy(static_cast<void*>(&FRecord), Data.constData(), sizeof(Record));
    }
    void SetRecordCalculated(bool value) override { FRecord.Calculated = value; }

protected:
    void SetSheetTitle(TReport& Report, const QString& title) override { Report.SetTitle(title); }

private:
    Record& FRecord;
};
