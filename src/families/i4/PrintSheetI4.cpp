/*
 * Fills the I-4 print template for a calculated box. It loads the template, writes the titles,
 * dimensions, the four parts tables and their additional-work notes into named memos, then
 * composes the eight drawings into the template's pictures. Construct runs these steps in order
 * and stops at the first failure, having already told the user. Memo names are built from the
 * sheet names, and catalog names come from ids through FCatalog, which FillMemos checks before any
 * lookup.
 */
#include "PrintSheetI4.h"

#include "DrawingI4.h"

#include "model/CalcError.h"
#include "model/Catalog.h"
#include "model/MessageSink.h"
#include "model/NumberText.h"
#include "model/ProgramPaths.h"
#include "report/PictureComposer.h"
#include "report/SheetPartsTable.h"
#include "report/TReport.h"

#include <QFileInfo>

using namespace I4;

namespace {

const QString kTitle = QStringLiteral("Древар");

// The four sheets of the template: the bottom, the end panels, the lid and the side panels.
const char* const kSheets[] = {"", "Face", "Top", "Side"};

// A parts table on its sheet: the stored table, the memo name of each column and the memo of
// the sheet's additional work.
struct PartsTableMemos {
    // Table is an index into DOBOf: 0 bottom, 1 lid, 2 side panels, 3 end panels.
    int Table;
    const char* Columns[PrintCols];
    const char* Work;
};
// The MemoP2 memos take end-panel table 3 and the MemoP3 memos side-panel table 2. This matches
// PanelWork(true) going to MemoP2Add in FillAdditionalWork.
const PartsTableMemos kPartsTables[] = {
    {0, {"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"}, "MemoP1Add"},
    {1, {"MemoP4P", "MemoP4D", "MemoP4W", "MemoP4L", "MemoP4C"}, "MemoP4Add"},
    {3, {"MemoP2P", "MemoP2D", "MemoP2W", "MemoP2L", "MemoP2C"}, "MemoP2Add"},
    {2, {"MemoP3P", "MemoP3D", "MemoP3W", "MemoP3L", "MemoP3C"}, "MemoP3Add"},
};

// For example Name("Memo", "Face", "Size") gives "MemoFaceSize".
QString Name(const char* prefix, const char* sheet, const char* suffix) {
    return QString::fromLatin1(prefix) + QString::fromLatin1(sheet) + QString::fromLatin1(suffix);
}

} // namespace

QString PrintSheetI4::TemplateName() {
    return QStringLiteral("Report/I4.fr3");
}

PrintSheetI4::PrintSheetI4(const QString& appPath, const Catalog* catalog, const TMinBoxData& R,
                           TBoxType type)
    : FAppPath(appPath), FCatalog(catalog), R(R), FType(type) {}

bool PrintSheetI4::Construct(TReport& Report) {
    // An uncalculated record fails without a message.
    if (!R.Calculated)
        return false;
    // Memos and pictures need the loaded template, so loading comes first.
    return LoadTemplate(Report) && FillMemos(Report) && FillPictures(Report);
}

bool PrintSheetI4::LoadTemplate(TReport& Report) const {
    const QString path = WithTrailingSlash(FAppPath) + TemplateName();
    // The existence check comes first so that a missing file gets its own message, apart from a
    // load error.
    if (!QFileInfo(path).isFile()) {
        MessageSink::Show(QStringLiteral("Ошибка"),
                          QStringLiteral("Не смог обнаружить файл шаблона печати \"%1\"").arg(path),
                          MessageIcon::Warning);
        return false;
    }
    QString error;
    if (!Report.Load(FAppPath, TemplateName(), &error)) {
        MessageSink::Show(
            QStringLiteral("Ошибка"),
            QStringLiteral("Не смог загрузить шаблон печати \"%1\"\n%2").arg(path, error),
            MessageIcon::Warning);
        return false;
    }
    return true;
}

bool PrintSheetI4::FillMemos(TReport& Report) const {
    // A CalcError from here or from any fill step reaches the user as one message; memos already
    // set are left as they are.
    try {
        if (!FCatalog)
            throw CalcError(QStringLiteral("Нет справочника материалов"));
        FillTitles(Report);
        FillDimensions(Report);
        // The parts tables are filled first because the text each one returns goes into its
        // additional-work memo.
        FillAdditionalWork(Report, FillPartsTables(Report));
        return true;
    } catch (const CalcError& e) {
        MessageSink::Show(
            kTitle,
            QStringLiteral("Ящик рассчитан не верно или его запись повреждена. \r\n") + e.text(),
            MessageIcon::Error);
    }
    return false;
}

void PrintSheetI4::FillTitles(TReport& Report) const {
    // Lengths are stored in metres and shown in millimetres, in the order length x width x height.
    const QString size = Length(R.BoxL) + QStringLiteral(" x ") + Length(R.BoxW) +
                         QStringLiteral(" x ") + Length(R.BoxH) + QStringLiteral(" (~") +
                         GroupDigits(FloatToStr2(R.Weight)) + QStringLiteral(" кг.)");
    const QString count = GroupDigits(FloatToShort(R.BoxCnt)) + QStringLiteral(" шт.");
    const QString volume = FloatToStr2(R.M3) + QStringLiteral(" м³");
    // The same four texts go onto every sheet of kSheets.
    for (const char* sheet : kSheets)
        Report.SetMemoText(Name("Memo", sheet, "Name"), R.Costumer.toQString());
    for (const char* sheet : kSheets)
        Report.SetMemoText(Name("Memo", sheet, "Size"), size);
    for (const char* sheet : kSheets)
        Report.SetMemoText(Name("Memo", sheet, "Count"), count);
    for (const char* sheet : kSheets)
        Report.SetMemoText(Name("Memo", sheet, "M3"), volume);
}

void PrintSheetI4::FillDimensions(TReport& Report) const {
    // The height of a horizontal belt's centre line is drawn on the sheet-panel boxes only.
    const bool beltHeights = FType == TBoxType::btVIII1;
    const QString faceBelt = beltHeights ? Length(R.FacehH) : QString();
    const QString sideBelt = beltHeights ? Length(R.SidehH) : QString();
    const QList<QPair<const char*, QString>> memos = {
        {"MemoExL", Length(R.BoxExL)},
        {"MemoExW", Length(R.BoxExW)},
        {"MemoExH", Length(R.BottomH)},
        {"MemoFaceFrameD", Length(R.FaceD)},
        {"MemoF_LInWithB", Length(R.BoxL + 2 * R.TimberInsideW)},
        {"MemoTwEx", Length(R.BoxExW)},
        {"MemoTlEx", Length(R.BoxExL)},
        {"MemoTwIn", Length(R.TopVL)},
        {"MemoTlIn", Length(R.TopHL)},
        {"MemoTopD", Length(R.TopD)},
        {"MemoFIw", Length(R.FaceW)},
        {"MemoFOw", Length(R.FaceW)},
        {"MemoFIh", Length(R.FaceH)},
        {"MemoFOh", Length(R.FaceH)},
        {"MemoFIBelth", faceBelt},
        {"MemoFOBelth", faceBelt},
        {"MemoFd", Length(R.FaceD)},
        {"MemoSIw", Length(R.SideW)},
        {"MemoSOw", Length(R.SideW)},
        {"MemoSIh", Length(R.SideH)},
        {"MemoSOh", Length(R.SideH)},
        {"MemoSIBelth", sideBelt},
        {"MemoSOBelth", sideBelt},
        {"MemoSd", Length(R.SideD)},
    };
    for (const auto& [name, text] : memos)
        Report.SetMemoText(QString::fromLatin1(name), text);
}

QHash<QString, QString> PrintSheetI4::FillPartsTables(TReport& Report) const {
    QHash<QString, QString> leftOut;
    for (const PartsTableMemos& t : kPartsTables) {
        const TPrintPartsTable& table = R.DOBOf[t.Table];
        // The text Fill returns is kept under the table's work memo name, to be joined with that
        // memo's work lines.
        leftOut[QString::fromLatin1(t.Work)] =
            SheetPartsTable(t.Columns, table.Rows, table.NextRow).Fill(Report);
    }
    return leftOut;
}

void PrintSheetI4::FillAdditionalWork(TReport& Report,
                                      const QHash<QString, QString>& leftOut) const {
    // These names must match the Work names of kPartsTables, or value() finds nothing to join for
    // that memo.
    const std::pair<const char*, QStringList> works[] = {{"MemoP1Add", BottomWork()},
                                                         {"MemoP4Add", LidWork()},
                                                         {"MemoP2Add", PanelWork(true)},
                                                         {"MemoP3Add", PanelWork(false)}};
    for (const auto& [memo, lines] : works) {
        const QString name = QString::fromLatin1(memo);
        Report.SetMemoText(
            name, SheetPartsTable::WithNotice(leftOut.value(name), lines.join(QLatin1Char('\n'))));
    }
}

QStringList PrintSheetI4::BottomWork() const {
    QStringList lines{QStringLiteral("Тип доски: ") + ItemName(R.BoardTypeID),
                      QStringLiteral("Шпилька: ") + ItemName(R.PinTypeID)};
    // SpanSize is in metres, so 0.02 shows as 20 mm; a span of zero or less leaves the line out.
    if (R.SpanSize > 0)
        lines << QStringLiteral("Промежуток между доской настила = ") +
                     FloatToStr2(R.SpanSize * 1000) + QStringLiteral(" мм.");
    if (R.AddGlassineBottom)
        lines << GlassineLine(R.GlassineBottomSize);
    // The blank lines set the comment apart from the lines around it.
    lines << QString() << R.CommentsB.toQString() << QString();
    // The nail type and count appear only in the bottom notes.
    lines << ItemName(R.NailsTypeID) + QStringLiteral(", Кол-во: ") + FloatToShort(R.Nail_Cnt);
    if (R.AddColor)
        lines << QStringLiteral("- Окрасить ящик в ") + R.NameColor.toQString() +
                     QStringLiteral(" цвет, S = ") + FloatToStr2(R.ColorV) + QStringLiteral(" м²");
    if (R.AddLogements)
        lines << QStringLiteral("- Установить ложементы");
    return lines;
}

QStringList PrintSheetI4::LidWork() const {
    QStringList lines{QStringLiteral("Тип доски: ") + ItemName(R.BoardTypeID),
                      ItemName(R.NailsTypeID),
                      QStringLiteral("Толщина рамки = ") + FloatToStr2(R.BoardTopFrameD * 1000) +
                          QStringLiteral(" мм.")};
    if (R.AddGlassineTop)
        lines << GlassineLine(R.GlassineTopSize);
    return lines << QString() << R.CommentsT.toQString();
}

QStringList PrintSheetI4::PanelWork(bool ends) const {
    QStringList lines{QStringLiteral("Тип доски: ") + ItemName(R.BoardTypeID),
                      ItemName(R.NailsTypeID)};
    // Board-panel boxes list the belt count and bracing; the other types list the cover type and
    // the belt flags.
    if (FType == TBoxType::btVIII2) {
        lines << BoardPanelBelts(ends ? R.BeltsFC : R.BeltsSC);
    } else {
        lines << QStringLiteral("Тип покрытия: ") + ItemName(R.CoverTypeID);
        lines << (ends ? SheetPanelBelts(R.AddHorzBeltsF, R.AddVertBeltsF)
                       : SheetPanelBelts(R.AddHorzBeltsS, R.AddVertBeltsS));
    }
    // Every panel lined with glassine says so: the lining is priced and must be built.
    if (ends ? R.AddGlassineFace : R.AddGlassineSide)
        lines << GlassineLine(ends ? R.GlassineFaceSize : R.GlassineSideSize);
    return lines << QString() << (ends ? R.CommentsF : R.CommentsS).toQString();
}

QStringList PrintSheetI4::SheetPanelBelts(bool horz, bool vert) const {
    QStringList lines;
    if (horz)
        lines << QStringLiteral(" - Добавить горизонтальный пояс, Полоска ") +
                     ItemName(R.TypeIDBand);
    if (vert)
        lines << QStringLiteral(" - Добавить вертикальный пояс, Полоска ") + ItemName(R.TypeIDBand);
    return lines;
}

QStringList PrintSheetI4::BoardPanelBelts(int count) const {
    QStringList lines;
    // A count of zero leaves out the belt line, but the bracing line is still added.
    if (count > 0)
        lines << QStringLiteral(" - Пояса: %1 шт., Полоска ").arg(count) + ItemName(R.TypeIDBand);
    // Bracing kinds other than 1 and 2 add no line.
    if (R.StrengType == 1)
        lines << QStringLiteral(" - Укрепить укосинами");
    else if (R.StrengType == 2)
        lines << QStringLiteral(" - Укрепить крестами");
    return lines;
}

bool PrintSheetI4::FillPictures(TReport& Report) const {
    const QList<SheetPicture> pictures = SheetPictures(R, FType);
    // n counts every picture, skipped ones too, so the error number is the SheetPictures index: a
    // failure on PictureFI shows [05].
    for (qsizetype n = 0; n < pictures.size(); ++n) {
        const SheetPicture& picture = pictures.at(n);
        // A template without this picture object simply does not get it.
        if (!Report.HasPicture(picture.Name))
            continue;
        PictureComposer view(FAppPath, DrawingFolder());
        if (!view.Start()) {
            MessageSink::Show(kTitle,
                              QStringLiteral("Ошибка в рисовании листа [%1]\r\n")
                                      .arg(n, 2, 10, QLatin1Char('0')) +
                                  UnreadableDrawingText(view.Files().value(0)),
                              MessageIcon::Error);
            // The first failure stops the filling; pictures already placed stay in the report.
            return false;
        }
        for (const QString& overlay : picture.Overlays)
            view.Overlay(overlay);
        view.PlaceInto(Report, picture.Name);
    }
    return true;
}

QString PrintSheetI4::Length(long double metres) {
    // Metres times 1000, so 1.2 m shows as 1200, digit-grouped.
    return GroupDigits(FloatToShort(metres * 1000));
}

QString PrintSheetI4::GlassineLine(long double area) {
    return QStringLiteral("- Оббить пергамином, S = ") + FloatToStr2(area) + QStringLiteral(" м²");
}

QString PrintSheetI4::ItemName(int32_t did) const {
    // Only the low 16 bits of the id are used, so ids that differ only above bit 15 give the same
    // name.
    return FCatalog->GetItemByDID(static_cast<uint16_t>(did));
}
