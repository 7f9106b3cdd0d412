/*
 * Fills a print report template for one calculated board panel box. Construct picks I1.fr3 or
 * I3.fr3 by type, loads it, writes the text memos of the box sheet (and of the skid sheet for
 * runner types), then lays in the composed pictures. Memo texts come from record sizes stored in
 * metres and shown in millimetres, from catalog names looked up by stored ids, and from the two
 * print parts tables in DOBOf. Failures are reported through MessageSink and make Construct return
 * false. The exception is a broken side or front picture, which is reported but still counts as
 * success.
 */
#include "PrintSheetI1.h"

#include "DrawingLayersI1.h"

#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/MessageSink.h"
#include "model/NumberText.h"
#include "report/PictureComposer.h"
#include "report/SheetPartsTable.h"
#include "report/TReport.h"

#include <QFileInfo>
#include <exception>

using I1::TBoxType;

namespace {

// Column memos of the two parts tables, one name per print column: the box table uses DOBOf index
// 0 and the skid table uses index 1.
const char* const kMainRowMemos[PrintCols] = {"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"};
const char* const kSkidRowMemos[PrintCols] = {"MemoNB", "MemoDB", "MemoWB", "MemoLB", "MemoCB"};

QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

bool OnRunners(TBoxType t) {
    return t == TBoxType::btI3 || t == TBoxType::btI4;
}

bool Slatted(TBoxType t) {
    return t == TBoxType::btI2 || t == TBoxType::btI4;
}

// A length of the record (metres) as the sheet writes it: millimetres, blanks between thousands.
QString Millimetres(long double metres) {
    return GroupDigits(FloatToShort(metres * 1000));
}

void ShowError(const QString& text, MessageIcon icon = MessageIcon::Error) {
    MessageSink::Show(S("Ошибка"), text, icon);
}

} // namespace

PrintSheetI1::PrintSheetI1(const QString& appPath, const Catalog& catalog, const TDBLinks& links,
                           const I1::TMinBoxData& BD)
    : FAppPath(appPath), FCatalog(catalog), FLinks(links), FData(BD) {}

QString PrintSheetI1::TemplateName(TBoxType type) {
    return OnRunners(type) ? QStringLiteral("Report/I3.fr3") : QStringLiteral("Report/I1.fr3");
}

bool PrintSheetI1::Construct(TReport& Report) {
    // A record that has not been calculated has no derived sizes or parts rows, so no template is
    // loaded and the caller gets false.
    if (!FData.Calculated)
        return false;
    const QString name = TemplateName(FData.BoxType());
    // The existence check comes first, so a missing template gets its own warning rather than the
    // loader's error text.
    if (!QFileInfo::exists(FAppPath + name)) {
        ShowError(S("Не смог обнаружить файл шаблона печати \"") + name + S("\""),
                  MessageIcon::Warning);
        return false;
    }
    QString error;
    if (!Report.Load(FAppPath, name, &error)) {
        ShowError(S("Не смог загрузить шаблон печати \"") + name + S("\"\n") + error,
                  MessageIcon::Warning);
        return false;
    }
    // Any std::exception raised while filling memos becomes one error message and false; the
    // report stays loaded and partly filled.
    try {
        FillBoxMemos(Report);
        if (OnRunners(FData.BoxType()))
            FillSkidMemos(Report);
    } catch (const std::exception&) {
        ShowError(S("Ящик рассчитан неверно или его запись повреждена"));
        return false;
    }
    // Pictures go last, and their result is Construct's result.
    return FillPictures(Report);
}

void PrintSheetI1::FillSizeMemos(TReport& Report, const QString& suffix) const {
    const I1::TMinBoxData& d = FData;
    // An empty suffix targets the box sheet memos and "B" targets the skid sheet's, for example
    // MemoNameB.
    Report.SetMemoText("MemoName" + suffix, d.Costumer.toQString());
    // Length comes first: BoxL 1.2 m, BoxW 0.8 m and BoxH 0.6 m are written as 1 200 x 800 x 600.
    Report.SetMemoText("MemoSize" + suffix, Millimetres(d.BoxL) + " x " + Millimetres(d.BoxW) +
                                                " x " + Millimetres(d.BoxH) + " (~" +
                                                GroupDigits(FloatToStr2(d.Weight)) + S(" кг.)"));
    Report.SetMemoText("MemoCount" + suffix, GroupDigits(FloatToShort(d.BoxCnt)) + S(" шт."));
    Report.SetMemoText("MemoM3" + suffix, FloatToStr2(d.M3) + S(" м³"));
}

void PrintSheetI1::FillBoxMemos(TReport& Report) const {
    const I1::TMinBoxData& d = FData;
    FillSizeMemos(Report, QString());
    Report.SetMemoText("MemoLen", Millimetres(d.BoxExL));
    Report.SetMemoText("MemoInLen", Millimetres(d.BoxL));
    // The belt spacing is written without digit grouping and is left empty when the box has no
    // belts.
    Report.SetMemoText("MemoBeltsLen",
                       d.AddBelts ? FloatToShort(d.BeltsSpacing * 1000) : QString());
    Report.SetMemoText("MemoF_WEx", Millimetres(d.BoxExW));
    Report.SetMemoText("MemoF_HEx", Millimetres(d.BoxExH));
    Report.SetMemoText("MemoF_WIn", Millimetres(d.BoxW));
    Report.SetMemoText("MemoF_HIn", Millimetres(d.BoxH));
    // The span between slatted boards is shown only for btI2 and btI4.
    Report.SetMemoText("MemoSzWS", Slatted(d.BoxType()) ? Millimetres(d.SpanSize) : QString());
    // FillPartsTable returns the notice of rows that did not fit; WithNotice receives it together
    // with the work list, and its text goes into MemoAdv.
    const QString leftOut = FillPartsTable(Report, 0, kMainRowMemos);
    Report.SetMemoText("MemoAdv", SheetPartsTable::WithNotice(leftOut, AdditionalWork()));
}

// Every row of a print parts table the template has room for; the notice of what it lacks.
QString PrintSheetI1::FillPartsTable(TReport& Report, int table,
                                     const char* const (&names)[PrintCols]) const {
    const TPrintPartsTable& parts = FData.DOBOf[table];
    return SheetPartsTable(names, parts.Rows, parts.NextRow).Fill(Report);
}

void PrintSheetI1::FillSkidMemos(TReport& Report) const {
    const I1::TMinBoxData& d = FData;
    FillSizeMemos(Report, QStringLiteral("B"));
    Report.SetMemoText("MemoExL", Millimetres(d.BoxExL));
    Report.SetMemoText("MemoExW", Millimetres(d.BoxExW));
    Report.SetMemoText("MemoExH", Millimetres(d.BottomH));
    Report.SetMemoText("MemoFaceFrameD", Millimetres(d.FaceD));
    // This is the inner length plus two inside timber widths, in millimetres: BoxL 1.2 and
    // TimberInsideW 0.05 give 1200 + 100 = 1300.
    Report.SetMemoText("MemoF_LInWithB",
                       GroupDigits(FloatToShort(d.BoxL * 1000 + d.TimberInsideW * 1000 * 2)));
    const QString leftOut = FillPartsTable(Report, 1, kSkidRowMemos);
    Report.SetMemoText("MemoP1Add", SheetPartsTable::WithNotice(leftOut, SkidAdditionalWork()));
}

// The lines follow a fixed order. An empty line always separates the board, nail and belt lines
// from the optional work items, and the user comments come last after one more blank line.
QString PrintSheetI1::AdditionalWork() const {
    const I1::TMinBoxData& d = FData;
    QStringList lines;
    lines << S("Тип доски: ") + Item(d.BoardTypeCID);
    if (Slatted(d.BoxType()))
        lines << S("Интервал между доской: ") + FloatToStr2(d.SpanSize * 1000) + S(" мм.");
    lines << Item(d.NailsTypeCID) + S(", Кол-во: ") + FloatToShort(d.Nail_Cnt);
    if (d.AddBelts) {
        lines << S("Пояса: ") + QString::number(d.BeltsCnt) + S(" шт., Полоска ") +
                     Item(d.PoloskaTypeCID);
        lines << QString();
        if (d.AddLoader)
            lines << S("- Установить элементы под погрузчик, Высота: ") + d.NameLoader.toQString() +
                         S(" мм.");
    } else {
        lines << QString();
    }
    if (d.AddHandls)
        lines << HandlesLine();
    if (d.AddTape)
        lines << S("- Оббить металлической лентой \"") + Item(d.TapeTypeCID) + S("\", Длина: ") +
                     Millimetres(d.TapeLen) + S(" мм.");
    if (d.AddGlassine)
        lines << S("- Оббить изнутри пергамином, S = ") + FloatToStr2(d.BoxV) + S(" м²");
    if (d.AddColor)
        lines << PaintLine();
    if (d.AddLock)
        lines << S("- Установить \"") + Item(d.LockTypeCID) + S("\" замок, ") +
                     QString::number(d.Lock_Cnt) + S(" шт.");
    if (d.AddHinge)
        lines << S("- Установить петли: ") + QString::number(d.Hinge_Cnt) + S(" шт.");
    if (d.AddBlind)
        lines << S("- Установить жалюзи: ") + QString::number(d.Blind_Cnt) + S(" шт.");
    if (d.AddBox)
        lines << S("- Установить коробку");
    if (d.AddLogements)
        lines << S("- Установить ложементы");
    lines << QString() << d.Comments.toQString();
    return lines.join('\n');
}

QString PrintSheetI1::SkidAdditionalWork() const {
    const I1::TMinBoxData& d = FData;
    QStringList lines;
    lines << S("Тип доски: ") + Item(d.BoardTypeCID);
    lines << S("Шпилька: ") + Item(d.PinTypeID);
    // The skid sheet shows the deck gap whenever it is positive, whatever the type, while the box
    // sheet tests for slatted types instead.
    if (d.SpanSize > 0)
        lines << S("Промежуток между доской настила = ") + FloatToStr2(d.SpanSize * 1000) +
                     S(" мм.");
    lines << QString();
    lines << Item(d.NailsTypeCID) + S(", Кол-во: ") + FloatToShort(d.Nail_Cnt);
    if (d.AddColor)
        lines << PaintLine();
    if (d.AddLogements)
        lines << S("- Установить ложементы");
    return lines.join('\n');
}

QString PrintSheetI1::HandlesLine() const {
    // Wooden handles need no catalog item; other handles are named by the linked item of the
    // Handles group.
    if (I1::WoodenHandles(FData))
        return S("- Установить деревянные ручки");
    return S("- Установить \"") +
           FCatalog.GetLinkedItem(FLinks, FData.HandlsTypeCID, CatalogGroup::Handles) +
           S("\" ручки");
}

QString PrintSheetI1::PaintLine() const {
    return S("- Окрасить ящик в ") + FData.NameColor.toQString() + S(" цвет, S = ") +
           FloatToStr2(FData.ColorV) + S(" м²");
}

// The catalog's name of a stored DID (16-bit, as every lookup of the program).
QString PrintSheetI1::Item(int32_t DID) const {
    // The DID is cut to its low 16 bits before the lookup, so 65537 would look up 1.
    return FCatalog.GetItemByDID(static_cast<uint16_t>(DID));
}

bool PrintSheetI1::FillPictures(TReport& Report) const {
    if (!FillPicture(Report, QStringLiteral("PictureSide"), I1::PrintSideLayers(FData), nullptr))
        ShowError(S("Ошибка в рисовании боковой части ящика"));
    if (!FillPicture(Report, QStringLiteral("PictureFront"), I1::PrintFrontLayers(FData), nullptr))
        ShowError(S("Ошибка в рисовании тыльной части ящика"));
    if (!OnRunners(FData.BoxType()))
        return true;
    // Skid sheets 1 and 2 go into Picture1 and Picture2. The first failure stops the loop and
    // fails Construct, so sheet 2 is not tried after sheet 1 fails. The message numbers the sheets
    // from 0, as [00] and [01].
    for (int sheet = 1; sheet <= 2; ++sheet) {
        QString failure;
        if (!FillPicture(Report, QStringLiteral("Picture%1").arg(sheet), I1::SkidSheetLayers(sheet),
                         &failure)) {
            ShowError(S("Ошибка в рисовании листа [0%1]\n").arg(sheet - 1) + failure);
            return false;
        }
    }
    return true;
}

bool PrintSheetI1::FillPicture(TReport& Report, const QString& name, const QStringList& layers,
                               QString* failure) const {
    // A template without this picture slot is not an error; the picture counts as drawn.
    if (!Report.HasPicture(name))
        return true;
    PictureComposer picture(FAppPath, I1::PictureFolder(FData.BoxType()));
    const bool based = picture.Start();
    // Only the skid sheets ask for the failure text, which names the base picture, the first entry
    // of Files.
    if (!based && failure)
        *failure = S("Не удалось прочитать рисунок \"") + picture.Files().value(0) + S("\"");
    for (const QString& layer : layers)
        picture.Overlay(layer);
    // The picture is placed even when its base could not be read, carrying whatever overlays did
    // load.
    picture.PlaceInto(Report, name);
    return based;
}
