/*
 * Fills the family's print template for one design record. It loads the template from the report
 * folder, then writes the title and size texts, the parts table taken from the record, the work
 * text (materials, extra work and comments), and finally the two drawings. A missing memo or a
 * missing catalog raises CalcError inside Fill, which shows one warning and makes Build return
 * false. A failed picture only warns, and the sheet still counts as built.
 */
#include "PrintSheetI2.h"

#include "DrawingI2.h"

#include "model/CalcError.h"
#include "model/Catalog.h"
#include "model/CatalogIds.h"
#include "model/MessageSink.h"
#include "model/NumberText.h"
#include "model/ProgramPaths.h"
#include "report/PictureComposer.h"
#include "report/SheetPartsTable.h"
#include "report/TReport.h"

#include <QFileInfo>

namespace {

const QString MessageTitle = QStringLiteral("Древар");
const QString ErrorTitle = QStringLiteral("Ошибка");

// The parts-table rows every sheet template of the family has (more may follow).
constexpr int RequiredPartRows = 11;
// Each column name gets its row number appended, so the first row's cells are MemoP1, MemoL1,
// MemoW1, MemoS1 and MemoC1.
const char* const PartColumns[PrintCols] = {"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"};

// A length in metres as the sheet shows it: whole millimetres in the general format, digits
// grouped.
QString Mm(long double metres) {
    // Example: 0.45 m is passed on as 450 before its digits are grouped.
    return GroupDigits(FloatToShort(metres * 1000));
}

// Sets a text object the sheet cannot do without; raises CalcError when it is missing.
void SetRequiredMemo(TReport& report, const QString& name, const QString& text) {
    // Used for the size memos; the thrown CalcError is caught in Fill.
    if (!report.SetMemoText(name, text))
        throw CalcError(QStringLiteral("Нет объекта ") + name);
}

// A template without one of these title memos simply leaves that text out.
void SetOptionalMemo(TReport& report, const QString& name, const QString& text) {
    if (report.HasMemo(name))
        report.SetMemoText(name, text);
}

} // namespace

QString PrintSheetI2::TemplateName() {
    return QStringLiteral("Report/I2.fr3");
}

PrintSheetI2::PrintSheetI2(const I2::TMinBoxData& BD, const Catalog* catalog, const TDBLinks& links,
                           const QString& appPath)
    : FBD(BD), FCatalog(catalog), FLinks(links), FAppPath(appPath) {}

bool PrintSheetI2::Build(TReport& report) const {
    // Fill runs only after the template has loaded. Each step has already warned before it returns
    // false.
    return LoadTemplate(report) && Fill(report);
}

bool PrintSheetI2::LoadTemplate(TReport& report) const {
    // The file is looked for first, so that a missing template gets its own message with the full
    // path before Load is asked to read it.
    const QString path = ReportFolder(FAppPath) + QFileInfo(TemplateName()).fileName();
    if (!QFileInfo(path).isFile()) {
        MessageSink::Show(ErrorTitle,
                          QStringLiteral("Не смог обнаружить файл шаблона печати \"") + path +
                              QStringLiteral("\""),
                          MessageIcon::Warning);
        return false;
    }
    QString reason;
    if (!report.Load(FAppPath, TemplateName(), &reason)) {
        MessageSink::Show(ErrorTitle,
                          QStringLiteral("Не смог загрузить шаблон печати \"") + path +
                              QStringLiteral("\"\n") + reason,
                          MessageIcon::Warning);
        return false;
    }
    return true;
}

bool PrintSheetI2::Fill(TReport& report) const {
    // The text steps run in order and stop at the first CalcError, and memos already set stay set.
    try {
        FillTitleMemos(report);
        FillSizeMemos(report);
        // The argument is evaluated first, so the parts table is filled before the work memo,
        // whose text carries the notice of what the template lacked.
        FillWorkMemo(report, FillPartsTable(report));
    } catch (const CalcError&) {
        MessageSink::Show(MessageTitle,
                          QStringLiteral("Ящик рассчитан не верно или его запись повреждена"),
                          MessageIcon::Warning);
        return false;
    }
    // The pictures come after the texts and outside the try, so a drawing failure only warns and
    // never turns the sheet down.
    FillPictures(report);
    return true;
}

void PrintSheetI2::FillTitleMemos(TReport& report) const {
    SetOptionalMemo(report, QStringLiteral("MemoName"), FBD.Costumer);
    // Shows the sizes in millimetres, in length, width, height order, followed by the weight in
    // kilograms.
    SetOptionalMemo(report, QStringLiteral("MemoSize"),
                    Mm(FBD.BoxL) + QStringLiteral(" x ") + Mm(FBD.BoxW) + QStringLiteral(" x ") +
                        Mm(FBD.BoxH) + QStringLiteral(" (~") + FloatToStr2(FBD.Weight) +
                        QStringLiteral(" кг.)"));
    SetOptionalMemo(report, QStringLiteral("MemoCount"),
                    QString::number(FBD.BoxCnt) + QStringLiteral(" шт."));
    SetOptionalMemo(report, QStringLiteral("MemoM3"), FloatToStr2(FBD.M3) + QStringLiteral(" м³"));
}

void PrintSheetI2::FillSizeMemos(TReport& report) const {
    // The spacing is printed only for vertical belts that are wanted and number two or more.
    // Example: 3 vertical belts 0.4 m apart print 400, while one belt or horizontal belts leave
    // the memo blank.
    const bool spacingShown = FBD.AddBelts && FBD.BeltsCnt > 1 && I2::VerticalBelts(FBD);
    SetRequiredMemo(report, QStringLiteral("MemoLen"), Mm(FBD.BoxExL));
    SetRequiredMemo(report, QStringLiteral("MemoInLen"), Mm(FBD.BoxL));
    SetRequiredMemo(report, QStringLiteral("MemoBeltsLen"),
                    spacingShown ? FloatToShort(FBD.BeltsSpacing * 1000) : QString());
    SetRequiredMemo(report, QStringLiteral("MemoF_WEx"), Mm(FBD.BoxExW));
    SetRequiredMemo(report, QStringLiteral("MemoF_HEx"), Mm(FBD.BoxExH));
    SetRequiredMemo(report, QStringLiteral("MemoF_WIn"), Mm(FBD.BoxW));
    SetRequiredMemo(report, QStringLiteral("MemoF_HIn"), Mm(FBD.BoxH));
}

// A template lacking one of the first rows' memos is refused; the rows it has room for are
// filled, and the notice of what it lacks is returned.
QString PrintSheetI2::FillPartsTable(TReport& report) const {
    // Rows 1 to 11 must have every column memo before anything is written, so a short template is
    // refused whole rather than filled in part. Rows beyond these are filled as far as the
    // template has room.
    for (int i = 1; i <= RequiredPartRows; ++i)
        for (int k = 0; k < PrintCols; ++k) {
            const QString name = QString::fromLatin1(PartColumns[k]) + QString::number(i);
            if (!report.HasMemo(name))
                throw CalcError(QStringLiteral("Нет объекта ") + name);
        }
    return SheetPartsTable(PartColumns, FBD.DOB, FBD.DOBInd).Fill(report);
}

void PrintSheetI2::FillWorkMemo(TReport& report, const QString& leftOut) const {
    // Without MemoAdv, WorkLines is never called, so a missing catalog raises no CalcError here.
    if (report.HasMemo(QStringLiteral("MemoAdv")))
        report.SetMemoText(
            QStringLiteral("MemoAdv"),
            SheetPartsTable::WithNotice(leftOut, WorkLines().join(QLatin1Char('\n'))));
}

QStringList PrintSheetI2::WorkLines() const {
    // Three blocks separated by empty lines: materials, extra work, then the record's free
    // comments.
    return MaterialLines() << QString() << AdditionalWorkLines() << QString()
                           << FBD.Comments.toQString();
}

QStringList PrintSheetI2::MaterialLines() const {
    // Each of these lines looks a name up in the catalog, so a null catalog raises CalcError here.
    QStringList lines{
        QStringLiteral("Тип доски: ") + ItemName(FBD.BoardTypeCID),
        QStringLiteral("Тип покрытия: ") + ItemName(FBD.CoverTypeCID),
        ItemName(FBD.NailsTypeCID) + QStringLiteral(", Кол-во: ") + FloatToShort(FBD.Nail_Cnt),
        QStringLiteral("Скрепление: ") + ItemName(FBD.StapleTypeCID),
    };
    // The belt direction and count are written whenever belts are wanted, even when the count is
    // 0.
    if (FBD.AddBelts)
        lines << (I2::VerticalBelts(FBD) ? QStringLiteral("Укрепить вертикальными поясами: ")
                                         : QStringLiteral("Укрепить горизонтальными поясами: ")) +
                     QString::number(FBD.BeltsCnt) + QStringLiteral(" шт.");
    return lines;
}

QStringList PrintSheetI2::AdditionalWorkLines() const {
    QStringList lines;
    // Each extra-work line appears only when its option is set. The runner line goes through
    // WithRunners, so type IV never gets it.
    if (FBD.AddHandls)
        lines << HandlesLine();
    if (FBD.AddTape)
        lines << QStringLiteral("- Оббить металлической лентой \"") + ItemName(FBD.TapeTypeCID) +
                     QStringLiteral("\", Длина: ") + Mm(FBD.TapeLen) + QStringLiteral(" мм.");
    if (FBD.AddGlassine)
        lines << QStringLiteral("- Оббить изнутри пергамином, S = ") + FloatToStr2(FBD.BoxV) +
                     QStringLiteral(" м²");
    if (FBD.AddColor)
        lines << QStringLiteral("- Окрасить ящик в ") + FBD.NameColor.toQString() +
                     QStringLiteral(" цвет, S = ") + FloatToStr2(FBD.ColorV) +
                     QStringLiteral(" м²");
    if (FBD.AddLock)
        lines << QStringLiteral("- Установить \"") + ItemName(FBD.LockTypeCID) +
                     QStringLiteral("\" замок, ") + QString::number(FBD.Lock_Cnt) +
                     QStringLiteral(" шт.");
    if (FBD.AddHinge)
        lines << QStringLiteral("- Установить петли: ") + QString::number(FBD.Hinge_Cnt) +
                     QStringLiteral(" шт.");
    if (I2::WithRunners(FBD))
        lines << QStringLiteral("- Установить элементы под погрузчик, Высота: ") +
                     FBD.NameLoader.toQString() + QStringLiteral(" мм.");
    if (FBD.AddLogements)
        lines << QStringLiteral("- Установить ложементы");
    return lines;
}

QString PrintSheetI2::HandlesLine() const {
    // Wooden handles print the stored name and need no catalog. Catalog handles look up the chosen
    // item through the links in the handles group.
    if (FBD.BrdHandls)
        return QStringLiteral("- Установить деревянные ручки ") + FBD.NameHandls.toQString();
    if (!FCatalog)
        throw CalcError(QStringLiteral("Нет каталога"));
    return QStringLiteral("- Установить \"") +
           FCatalog->GetLinkedItem(FLinks, FBD.HandlsTypeCID, CatalogGroup::Handles) +
           QStringLiteral("\" ручки");
}

QString PrintSheetI2::ItemName(int32_t DID) const {
    if (!FCatalog)
        throw CalcError(QStringLiteral("Нет каталога"));
    // Only the low 16 bits of the stored id reach the lookup.
    return FCatalog->GetItemByDID(static_cast<uint16_t>(DID));
}

void PrintSheetI2::FillPictures(TReport& report) const {
    // Each view warns on its own, so a failed side view does not stop the end view.
    if (!FillPicture(report, QStringLiteral("PictureSide"), I2::PrintSideOverlays(FBD)))
        MessageSink::Show(MessageTitle, QStringLiteral("Ошибка в рисовании боковой части ящика"),
                          MessageIcon::Warning);
    if (!FillPicture(report, QStringLiteral("PictureFront"), I2::PrintEndOverlays(FBD)))
        MessageSink::Show(MessageTitle, QStringLiteral("Ошибка в рисовании тыльной части ящика"),
                          MessageIcon::Warning);
}

bool PrintSheetI2::FillPicture(TReport& report, const QString& name,
                               const QStringList& overlays) const {
    // No target size is given here, unlike in the preview, which fits each view into 366 by 366.
    PictureComposer composer(FAppPath, I2::DrawingFolder());
    const bool started = composer.Start();
    if (started)
        for (const QString& file : overlays)
            composer.Overlay(file);
    // PlaceInto runs even after a failed start, and the view counts as drawn only when both steps
    // succeed.
    const bool placed = composer.PlaceInto(report, name);
    return started && placed;
}
