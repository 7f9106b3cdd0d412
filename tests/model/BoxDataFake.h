// A small box design for the tests of the shared box behaviour: a compact record that
// starts like every family record (UID, Calculated), the eight naming tokens of the board
// panel boxes, and a calculation body the test chooses.
#pragma once

#include "model/Extended.h"
#include "model/NumberText.h"
#include "model/RecordBool.h"
#include "model/ShortString.h"
#include "model/TBoxData.h"

#include <QByteArray>
#include <cstring>
#include <functional>

#pragma pack(push, 1)
// Packing leaves no padding, so byte offsets are fixed: UID fills bytes 0–3 and Calculated is byte
// 4, which the archive test clears in its expected bytes.
struct FakeRecord {
    int32_t UID = -1;
    RecordBool Calculated;
    ShortString Costumer;
    Extended BoxL, BoxW, BoxH;
    RecordBool AddHandls, WoodHandls, AddLoader, AddGlassine;
    int32_t BoxCount = 1;
    Extended LastCost;
};
#pragma pack(pop)

// Every size and token comes from Rec, and every call to Calc or SBD is counted, so tests can
// check both what a method changed and how often it ran.
class FakeBox : public TBoxData {
public:
    // SetDefault runs here so Rec, the masks and the token lists are filled before any test
    // touches the box.
    explicit FakeBox(BoxContext& ctx) : TBoxData(ctx) { SetDefault(); }

    FakeRecord Rec;
    // The calculation body a test sets; by default it does nothing, so Calc succeeds.
    std::function<void()> Body = [] {};
    int CalcCalls = 0;
    int SBDCalls = 0;

    QString FGetCostumer() const override { return Rec.Costumer; }
    // Rec holds sizes in metres and these getters report millimetres, for example BoxW 0.8 gives
    // 800.
    long double FGetW() const override { return Rec.BoxW * 1000; }
    long double FGetH() const override { return Rec.BoxH * 1000; }
    long double FGetL() const override { return Rec.BoxL * 1000; }
    int32_t FGetUID() const override { return Rec.UID; }
    int32_t FGetCount() const override { return Rec.BoxCount; }
    long double FGetCost() const override { return Rec.LastCost; }
    QDateTime FGetDate() const override { return QDateTime::currentDateTime(); }
    QByteArray FGetData() const override { return RecordBytes(); }
    long double FGetWeight() const override { return 0; }
    long double FGetVolume() const override { return 0; }

    // An index outside ListOfVar returns false and leaves STR unchanged; otherwise that token is
    // replaced, ignoring case, by the value TokenValue gives at the same index.
    bool ReplaceTemplate(int TMP, QString& STR) const override {
        if (TMP < 0 || TMP >= ListOfVar.size())
            return false;
        ReplaceNoCase(STR, ListOfVar.at(TMP), TokenValue(TMP));
        return true;
    }

    // The call is counted before RunCalc, so failed calculations are counted too.
    int Calc() override {
        ++CalcCalls;
        return RunCalc(Body);
    }
    bool SBD() override {
        ++SBDCalls;
        return true;
    }

    TFrameRegisterRecord Init() override {
        Register(QStringLiteral("I-1"), QStringLiteral("Тип I-1"), QStringLiteral("Ящик"),
                 QStringLiteral("ГОСТ 10198"), 500);
        SetDefault();
        LoadProp();
        ReloadData();
        return RegInfo;
    }
    void ResetUID() override { SetUID(-1); }
    void SetUID(int32_t aUID) override { Rec.UID = aUID; }
    void SetDefault() override {
        // Assigning a fresh FakeRecord restores every field default, such as UID -1 and BoxCount
        // 1, before the sizes below are set.
        Rec = FakeRecord{};
        Rec.BoxL = 1.2L;
        Rec.BoxW = 0.8L;
        Rec.BoxH = 0.6L;
        DefaultMask = QStringLiteral(
            "Ящик %ГОСТ %ТИП внутр. габ. %ДЛИНАx%ШИРИНАx%ВЫСОТА %РУЧКИ, %НОЖКИ, %ПЕРГАМИН");
        // The order here must match TokenValue's case numbers and ListOfDesc, since all three are
        // read by the same index.
        ListOfVar = {"%ГОСТ",   "%ТИП",   "%ДЛИНА", "%ШИРИНА",
                     "%ВЫСОТА", "%РУЧКИ", "%НОЖКИ", "%ПЕРГАМИН"};
        ListOfDesc = {"ГОСТ ящика",
                      "Тип ящика (Например, Тип I-1)",
                      "Внутр. габ., длина",
                      "Внутр. габ., ширина",
                      "Внутр. габ., высота",
                      "Установка ручек",
                      "Установка элементов под погрузчик",
                      "Оббить изнутри пеграмином"};
        InfoMask = DefaultMask;
    }
    void ReloadData() override {}

    // This is the exact size an archived record must have to be accepted.
    int RecordSize() const override { return sizeof(FakeRecord); }
    QByteArray RecordBytes() const override {
        return QByteArray(reinterpret_cast<const char*>(&Rec), sizeof Rec);
    }
    // Copies exactly sizeof Rec bytes, so Data must hold at least that many.
    void SetRecordBytes(const QByteArray& Data) override {
        std::memcpy(&Rec, Data.constData(), sizeof Rec);
    }

    using TBoxData::Register;

private:
    // Index 2–4 give the sizes in millimetres; the handle token is empty without AddHandls and
    // otherwise names wood or metal; every index from 7 up gives the glassine text.
    QString TokenValue(int i) const {
        switch (i) {
        case 0:
            return QStringLiteral("ГОСТ 10198");
        case 1:
            return QStringLiteral("Тип I-1");
        case 2:
            return FloatToShort(FGetL());
        case 3:
            return FloatToShort(FGetW());
        case 4:
            return FloatToShort(FGetH());
        case 5:
            if (!Rec.AddHandls)
                return QString();
            return Rec.WoodHandls ? QStringLiteral("ручки дер.") : QStringLiteral("ручки металл.");
        case 6:
            return Rec.AddLoader ? QStringLiteral("ножки") : QString();
        default:
            return Rec.AddGlassine ? QStringLiteral("внутри пергамин") : QString();
        }
    }
};
