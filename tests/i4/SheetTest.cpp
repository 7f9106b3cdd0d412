// The print sheet and the page drawing of the framed and nailed boxes: the texts written into
// the template's memos, the drawings composed into its pictures and into the page preview
// (file names and order only: how the art looks is not theirs to check), the failures and
// the naming mask.
#include "I4Fixture.h"

#include "families/i4/PrintSheetI4.h"
#include "model/NumberText.h"
#include "model/PrintPartsTable.h"
#include "report/TReport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <optional>

using I4::TBoxType;
using I4::TMinBoxData;

namespace {

// Every memo the sheet is expected to fill, as the template lays them out.
QStringList SheetMemoNames() {
    // Sixteen title memos: each of the four sheet prefixes, the empty one included, with Name,
    // Size, Count and M3.
    QStringList names;
    for (const char* sheet : {"", "Face", "Top", "Side"})
        for (const char* field : {"Name", "Size", "Count", "M3"})
            names << QStringLiteral("Memo%1%2").arg(QLatin1String(sheet), QLatin1String(field));
    // Twenty-eight size and additional-work memos, the last four being the additional work of the
    // four panel tables.
    names << QStringList{
        "MemoExL",   "MemoExW",   "MemoExH",     "MemoFaceFrameD", "MemoF_LInWithB", "MemoTwEx",
        "MemoTlEx",  "MemoTwIn",  "MemoTlIn",    "MemoTopD",       "MemoFIw",        "MemoFOw",
        "MemoFIh",   "MemoFOh",   "MemoFIBelth", "MemoFOBelth",    "MemoFd",         "MemoSIw",
        "MemoSOw",   "MemoSIh",   "MemoSOh",     "MemoSIBelth",    "MemoSOBelth",    "MemoSd",
        "MemoP1Add", "MemoP4Add", "MemoP2Add",   "MemoP3Add"};
    // Twenty columns, five for each of four parts tables, each with rows 1 to 15: 300 memos, which
    // makes 344 names in all.
    for (const char* column :
         {"MemoP",   "MemoL",   "MemoW",   "MemoS",   "MemoC",   "MemoP4P", "MemoP4D",
          "MemoP4W", "MemoP4L", "MemoP4C", "MemoP2P", "MemoP2D", "MemoP2W", "MemoP2L",
          "MemoP2C", "MemoP3P", "MemoP3D", "MemoP3W", "MemoP3L", "MemoP3C"})
        for (int row = 1; row <= 15; ++row) // a row for every row a record keeps
            names << QLatin1String(column) + QString::number(row);
    return names;
}

// The order matters: the drawing test expects FilledPictures in exactly this order.
const QStringList kPictures = {"PictureSide", "PictureFront", "PictureT1", "PictureT2",
                               "PictureFO",   "PictureFI",    "PictureSO", "PictureSI"};

// Each memo gets its own line, with y running from 0 to 289 and wrapping so it stays inside the
// 297-high page; all pictures share one place, since only names are checked.
QByteArray TemplateXml(const QStringList& memos, const QStringList& pictures) {
    QByteArray xml = "<report version=\"1\"><page width=\"210\" height=\"297\">\n";
    int y = 0;
    for (const QString& name : memos)
        xml += QStringLiteral("<memo name=\"%1\" x=\"1\" y=\"%2\" w=\"50\" h=\"1\"/>\n")
                   .arg(name)
                   .arg(y++ % 290)
                   .toUtf8();
    for (const QString& name : pictures)
        xml += QStringLiteral("<picture name=\"%1\" x=\"60\" y=\"10\" w=\"50\" h=\"50\"/>\n")
                   .arg(name)
                   .toUtf8();
    return xml + "</page></report>\n";
}

QStringList InFolder(const QStringList& files) {
    // Every expected file list starts with the base image the fixture writes, followed by the
    // overlays in drawing order, all under Report/VIII-1 whatever the box type.
    QStringList paths{QStringLiteral("Report/VIII-1/Front.bmp")};
    for (const QString& f : files)
        paths << QStringLiteral("Report/VIII-1/") + f;
    return paths;
}

// What a record looks like before its calculation.
using Design = std::function<void(TMinBoxData&)>;

} // namespace

class I4Sheet : public I4Fixture {
protected:
    void SetUp() override {
        // Each test starts with the full template; tests that need another one call WriteTemplate
        // again.
        WriteTemplate(TemplateXml(SheetMemoNames(), kPictures));
        // The folder that every expected drawing path uses.
        QDir().mkpath(ctx.AppPath + "Report/VIII-1");
        // A plain white 33 × 33 BMP is enough as the base that every drawing names first; removing
        // it is how the failure test makes drawing fail.
        QImage base(33, 33, QImage::Format_RGB32);
        base.fill(Qt::white);
        ASSERT_TRUE(base.save(ctx.AppPath + "Report/VIII-1/Front.bmp"));
    }

    void WriteTemplate(const QByteArray& xml) {
        QDir().mkpath(ctx.AppPath + "Report");
        // The template path the report is expected to load, also checked through TemplateName.
        QFile f(ctx.AppPath + "Report/I4.fr3");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }

    // A box of the type calculated from its defaults changed by setup.
    std::unique_ptr<TBoxDataI4> Calculated(TBoxType type, const Design& setup = {}) {
        auto b = Make(type);
        if (setup)
            setup(b->Data());
        // EXPECT rather than ASSERT, so the box is returned even after a failed calculation, with
        // LastError in the failure output.
        EXPECT_EQ(Calculate(*b), 0) << b->LastError().toStdString();
        return b;
    }

    bool Print(TBoxDataI4& b, const QByteArray& data = {}) {
        // A new TReport for each print, so memos and pictures from an earlier print never leak
        // into the next check.
        report = std::make_unique<TReport>();
        return b.ConstructPrint(report.get(), data);
    }

    // nullopt marks a memo that was never filled, which differs from one filled with empty text;
    // the comparisons against QString() below need the memo to be filled.
    std::optional<QString> Memo(const QString& name) const {
        for (const auto& [memo, text] : report->FilledMemos())
            if (memo == name)
                return text;
        return std::nullopt;
    }
    // Returns an empty list for a picture that was not filled.
    QStringList PictureFiles(const QString& name) const {
        for (const auto& [picture, files] : report->FilledPictures())
            if (picture == name)
                return files;
        return {};
    }

    std::unique_ptr<TReport> report;
};

TEST_F(I4Sheet, TitlesAndSizesOfTheFourSheets) {
    // Customer, count and length differ from the defaults, so each title memo shows a value set
    // here; width and height stay at 1.4 and 2.3.
    auto b = Calculated(TBoxType::btVIII1, [](TMinBoxData& BD) {
        BD.Costumer = QStringLiteral("ООО «Ёлка»");
        BD.BoxCnt = 1200;
        BD.BoxL = 12.5L;
    });
    ASSERT_TRUE(Print(*b));
    EXPECT_EQ(report->TemplateName(), QStringLiteral("Report/I4.fr3"));
    for (const char* sheet : {"", "Face", "Top", "Side"}) {
        SCOPED_TRACE(sheet);
        const QString memo = QStringLiteral("Memo") + QLatin1String(sheet);
        // Every sheet's title memos carry the same customer, size, count and volume.
        EXPECT_EQ(Memo(memo + "Name"), QStringLiteral("ООО «Ёлка»"));
        // Sizes are millimetres grouped by spaces, 12.5 m → 12 500, and the weight uses a decimal
        // comma.
        EXPECT_EQ(Memo(memo + "Size"), QStringLiteral("12 500 x 1 400 x 2 300 (~1 538,56 кг.)"));
        EXPECT_EQ(Memo(memo + "Count"), QStringLiteral("1 200 шт."));
        EXPECT_EQ(Memo(memo + "M3"), QStringLiteral("2,41 м³"));
    }
    const struct {
        const char* memo;
        const char* text;
    } sizes[] = {
        {"MemoExL", "12 808"},
        {"MemoTlEx", "12 808"},
        {"MemoExW", "1 508"},
        {"MemoTwEx", "1 508"},
        {"MemoExH", "225"},
        {"MemoFaceFrameD", "54"},
        {"MemoFd", "54"},
        // The inner length with both cross bars is added up in metres, then shown.
        {"MemoF_LInWithB", "12 700"},
        {"MemoTlIn", "12 700"},
        {"MemoTwIn", "1 400"},
        {"MemoTopD", "50"},
        {"MemoFIw", "1 400"},
        {"MemoFOh", "2 350"},
        {"MemoFIBelth", "1 125"},
    };
    // A memo missing from FilledMemos yields nullopt and fails its comparison.
    for (const auto& s : sizes)
        EXPECT_EQ(Memo(QLatin1String(s.memo)), QString::fromUtf8(s.text)) << s.memo;
    const TMinBoxData& BD = b->Data();
    // These expectations come from the record's own values times 1000, shortened by FloatToShort
    // and grouped, rather than from fixed numbers.
    EXPECT_EQ(Memo("MemoSIw"), GroupDigits(FloatToShort(BD.SideW * 1000)));
    EXPECT_EQ(Memo("MemoSOh"), GroupDigits(FloatToShort(BD.SideH * 1000)));
    EXPECT_EQ(Memo("MemoSd"), GroupDigits(FloatToShort(BD.SideD * 1000)));
    // An area has two decimals, a count of nails none and no digit groups.
    EXPECT_TRUE(Memo("MemoP1Add")->contains(QStringLiteral("S = 17,50 м²")));
    // The nail count ends the line with no digit grouping, although it has four digits.
    EXPECT_TRUE(Memo("MemoP1Add")->endsWith(QStringLiteral(", Кол-во: 6823")));
    // Every memo of the template filled, the fifteen rows of each table included.
    for (const auto& [memo, text] : report->FilledMemos())
        EXPECT_TRUE(report->HasMemo(memo)) << memo.toStdString();
    // 16 titles + 24 sizes + 4 additional-work memos + 300 table cells = 344, so every name in
    // SheetMemoNames is filled.
    EXPECT_EQ(report->FilledMemos().size(), 16 + 24 + 4 + 4 * 5 * 15);
}

TEST_F(I4Sheet, BeltHeightsOnlyOnSheetPanelBoxesWhateverTheirBelts) {
    struct Case {
        TBoxType type;
        bool horizontalBelts;
        bool heights;
    };
    for (const Case& c :
         {Case{TBoxType::btVIII1, true, true}, Case{TBoxType::btVIII1, false, true},
          Case{TBoxType::btVIII2, true, false}, Case{TBoxType::btVII1, true, false}}) {
        SCOPED_TRACE(int(c.type) * 10 + c.horizontalBelts);
        auto b = Calculated(c.type, [&](TMinBoxData& BD) {
            BD.AddHorzBeltsF = c.horizontalBelts;
            BD.AddHorzBeltsS = c.horizontalBelts;
        });
        ASSERT_TRUE(Print(*b));
        const TMinBoxData& BD = b->Data();
        // Only VIII-1 expects heights, even with both horizontal belt flags off; the other types
        // expect empty text, which still requires the memo to be filled.
        const QString face = c.heights ? GroupDigits(FloatToShort(BD.FacehH * 1000)) : QString();
        const QString side = c.heights ? GroupDigits(FloatToShort(BD.SidehH * 1000)) : QString();
        EXPECT_EQ(Memo("MemoFIBelth"), face);
        EXPECT_EQ(Memo("MemoFOBelth"), face);
        EXPECT_EQ(Memo("MemoSIBelth"), side);
        EXPECT_EQ(Memo("MemoSOBelth"), side);
        // Keeps the VIII-1 cases from passing on two empty texts.
        if (c.heights) {
            EXPECT_FALSE(face.isEmpty());
        }
    }
}

// The additional work of each sheet, line by line: which lines a design's options add, in
// which order, and the lines written even when they are empty.
TEST_F(I4Sheet, AdditionalWorkLines) {
    // An empty list skips that sheet's check, except for the sides, which are always compared.
    struct Case {
        const char* name;
        TBoxType type;
        Design setup;
        // Expected lines; "%B" board, "%P" stud, "%N" nails, "%C" sheet, "%S" strip, "%n" nail
        // count and the areas "%gB" bottom, "%gT" lid, "%gF" ends, "%gS" sides, "%c" paint.
        QStringList bottom, lid, ends, sides;
    };
    // The lid with no options has five lines, the last two empty.
    const QStringList plainLid{"Тип доски: %B", "%N", "Толщина рамки = 25,00 мм.", "", ""};
    const Case cases[] = {
        {"VIII-1 defaults",
         TBoxType::btVIII1,
         {},
         {"Тип доски: %B", "Шпилька: %P", "- Оббить пергамином, S = %gB м²", "", "", "",
          "%N, Кол-во: %n"},
         plainLid,
         {"Тип доски: %B", "%N", "Тип покрытия: %C", " - Добавить горизонтальный пояс, Полоска %S",
          " - Добавить вертикальный пояс, Полоска %S", "", ""},
         {"Тип доски: %B", "%N", "Тип покрытия: %C", " - Добавить горизонтальный пояс, Полоска %S",
          " - Добавить вертикальный пояс, Полоска %S", "", ""}},
        {"VIII-1 with every option",
         TBoxType::btVIII1,
         [](TMinBoxData& BD) {
             // 0.012 m shows as 12,00 mm, with two decimals and a decimal comma, on a line added
             // after the stud.
             BD.SpanSize = 0.012L;
             BD.AddGlassineTop = true;
             BD.AddGlassineFace = true;
             BD.AddColor = true;
             BD.AddLogements = true;
             // Turning horizontal belts off on the sides removes that line there, while the ends
             // keep theirs.
             BD.AddHorzBeltsS = false;
             // Each comment appears after an empty line on its own sheet; on the bottom it comes
             // before the nails line.
             BD.CommentsB = QStringLiteral("низ");
             BD.CommentsT = QStringLiteral("крышка");
             BD.CommentsF = QStringLiteral("торцы");
             BD.CommentsS = QStringLiteral("бока");
         },
         {"Тип доски: %B", "Шпилька: %P", "Промежуток между доской настила = 12,00 мм.",
          "- Оббить пергамином, S = %gB м²", "", "низ", "", "%N, Кол-во: %n",
          "- Окрасить ящик в Красный цвет, S = %c м²", "- Установить ложементы"},
         {"Тип доски: %B", "%N", "Толщина рамки = 25,00 мм.", "- Оббить пергамином, S = %gT м²", "",
          "крышка"},
         {"Тип доски: %B", "%N", "Тип покрытия: %C", " - Добавить горизонтальный пояс, Полоска %S",
          " - Добавить вертикальный пояс, Полоска %S", "- Оббить пергамином, S = %gF м²", "",
          "торцы"},
         {"Тип доски: %B", "%N", "Тип покрытия: %C", " - Добавить вертикальный пояс, Полоска %S",
          "", "бока"}},
        {"VII-1 lined sides",
         TBoxType::btVII1,
         [](TMinBoxData& BD) {
             // With bottom lining off its line goes, and the lined sides gain the %gS line after
             // their vertical belt.
             BD.AddGlassineBottom = false;
             BD.AddGlassineSide = true;
         },
         {"Тип доски: %B", "Шпилька: %P", "", "", "", "%N, Кол-во: %n"},
         plainLid,
         {"Тип доски: %B", "%N", "Тип покрытия: %C", "", ""},
         {"Тип доски: %B", "%N", "Тип покрытия: %C", " - Добавить вертикальный пояс, Полоска %S",
          "- Оббить пергамином, S = %gS м²", "", ""}},
        {"VIII-2 belts on the ends only, crosses",
         TBoxType::btVIII2,
         [](TMinBoxData& BD) {
             // 1200 end belts are shown as a count, zero side belts remove the belt line from the
             // sides, and bracing kind 2 adds the crosses line to both.
             BD.BeltsFC = 1200;
             BD.BeltsSC = 0;
             BD.StrengType = 2;
             BD.AddGlassineSide = true;
         },
         {"Тип доски: %B", "Шпилька: %P", "- Оббить пергамином, S = %gB м²", "", "", "",
          "%N, Кол-во: %n"},
         plainLid,
         {"Тип доски: %B", "%N", " - Пояса: 1200 шт., Полоска %S", " - Укрепить крестами", "", ""},
         {"Тип доски: %B", "%N", " - Укрепить крестами", "- Оббить пергамином, S = %gS м²", "",
          ""}},
        {"VIII-2 braces",
         TBoxType::btVIII2,
         [](TMinBoxData& BD) { BD.StrengType = 1; },
         {},
         {},
         {"Тип доски: %B", "%N", " - Пояса: 1 шт., Полоска %S", " - Укрепить укосинами", "", ""},
         {"Тип доски: %B", "%N", " - Пояса: 2 шт., Полоска %S", " - Укрепить укосинами", "", ""}},
        {"VIII-2 no belts on the sides, no bracing",
         TBoxType::btVIII2,
         [](TMinBoxData& BD) {
             // With no side belts and bracing kind 0, the sides keep only the board and nails
             // lines and two empty lines, while the ends still list their one default belt.
             BD.BeltsSC = 0;
             BD.StrengType = 0;
         },
         {},
         {},
         {"Тип доски: %B", "%N", " - Пояса: 1 шт., Полоска %S", "", ""},
         {"Тип доски: %B", "%N", "", ""}},
        {"VIII-2 bracing of an unknown kind",
         TBoxType::btVIII2,
         [](TMinBoxData& BD) {
             BD.BeltsSC = 0;
             // An unknown bracing kind 5 adds no bracing line, the same as kind 0.
             BD.StrengType = 5;
         },
         {},
         {},
         {},
         {"Тип доски: %B", "%N", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Calculated(c.type, c.setup);
        ASSERT_TRUE(Print(*b));
        const TMinBoxData& BD = b->Data();
        // Catalog names are looked up with the DIDs the calculation left in the record, cast to
        // uint16_t.
        const auto item = [&](int32_t did) { return catalog.GetItemByDID(uint16_t(did)); };
        const auto expand = [&](const QStringList& lines) {
            QString text = lines.join('\n');
            // QString::replace is case-sensitive by default, so %N and %n, and %C and %c, are
            // replaced separately; no area token contains another token.
            const QList<QPair<QString, QString>> values = {
                {"%B", item(BD.BoardTypeID)},
                {"%P", item(BD.PinTypeID)},
                {"%N", item(BD.NailsTypeID)},
                {"%C", item(BD.CoverTypeID)},
                {"%S", item(BD.TypeIDBand)},
                {"%n", QString::number(BD.Nail_Cnt)},
                {"%gB", FloatToStr2(BD.GlassineBottomSize)},
                {"%gT", FloatToStr2(BD.GlassineTopSize)},
                {"%gF", FloatToStr2(BD.GlassineFaceSize)},
                {"%gS", FloatToStr2(BD.GlassineSideSize)},
                {"%c", FloatToStr2(BD.ColorV)}};
            for (const auto& [token, value] : values)
                text.replace(token, value);
            return text;
        };
        if (!c.bottom.isEmpty()) {
            EXPECT_EQ(Memo("MemoP1Add"), expand(c.bottom));
        }
        if (!c.lid.isEmpty()) {
            EXPECT_EQ(Memo("MemoP4Add"), expand(c.lid));
        }
        if (!c.ends.isEmpty()) {
            EXPECT_EQ(Memo("MemoP2Add"), expand(c.ends));
        }
        // The sides are compared in every case, the unknown-kind case included.
        EXPECT_EQ(Memo("MemoP3Add"), expand(c.sides));
    }
}

// The overlays of each drawing, in drawing order, for the options that choose them.
TEST_F(I4Sheet, DrawingsOfTheSheetAndThePreview) {
    struct Case {
        const char* name;
        TBoxType type;
        Design setup;
        QList<QStringList> pictures; // in the order of kPictures
        QStringList side, end;       // the preview's views
    };
    const Case cases[] = {
        {"VIII-1 defaults: belts of both kinds on every panel",
         TBoxType::btVIII1,
         {},
         {{"BottomSz1.png"},
          {"BottomSz2.png"},
          {"TopSz1.png"},
          {"TopSz2.png"},
          {"FaceOutSz.png", "FaceBeltSz.png", "FaceOutVertBelt.png", "FaceOutHorzBelt.png"},
          {"FaceSz.png", "FaceBeltSz.png", "FaceHorzBelt.png", "FaceVertBelt.png"},
          {"SideOutSz.png", "SideBeltSz.png", "SideOutVertBelt.png", "SideOutHorzBelt.png"},
          {"SideSz.png", "SideBeltSz.png", "SideHorzBelt.png", "SideVertBelt.png"}},
         {"MSide.png", "MSideVB.png", "MSideHB.png", "MSideBandB.png", "MSideBand.png"},
         {"MFace.png", "MFaceVB.png", "MFaceHB.png", "MFaceBandB.png", "MFaceBand.png"}},
        {"VIII-1 without the inner frame, horizontal belts on the ends only",
         TBoxType::btVIII1,
         [](TMinBoxData& BD) {
             // Without the inner frame the inner views use the Ex drawings alone; with vertical
             // belts and the sides' horizontal belts off, only the ends' outer view keeps a
             // horizontal belt.
             BD.ExcludeInFrame = true;
             BD.AddVertBeltsF = false;
             BD.AddVertBeltsS = false;
             BD.AddHorzBeltsS = false;
         },
         {{"BottomSz1.png"},
          {"BottomSz2.png"},
          {"TopSz1.png"},
          {"TopSz2.png"},
          {"FaceOutSz.png", "FaceBeltSz.png", "FaceOutHorzBelt.png"},
          {"FaceSzEx.png"},
          {"SideOutSz.png"},
          {"SideSzEx.png"}},
         {"MSide.png", "MSideBandB.png", "MSideBand.png"},
         {"MFace.png", "MFaceHB.png", "MFaceBandB.png", "MFaceBand.png"}},
        {"VII-1 defaults: vertical belts on the sides",
         TBoxType::btVII1,
         {},
         {{"BottomSz1.png"},
          {"BottomSz2.png"},
          {"TopSz1_2.png"},
          {"TopSz2_2.png"},
          {"FaceOutSz.png"},
          {"FaceSzEx.png"}, // nailed boxes have no inner frame
          {"SideOutSz.png", "SideBeltSz.png", "SideOutVertBelt.png"},
          {"SideSzEx.png"}},
         {"MSide_2.png", "MSideBelt2.png", "MSideBand.png"},
         {"MFace_2.png", "MFaceBand.png"}},
        {"VIII-2 braces",
         TBoxType::btVIII2,
         [](TMinBoxData& BD) { BD.StrengType = 1; },
         {{"BottomSz1.png"},
          {"BottomSz2.png"},
          {"TopSz1.png"},
          {"TopSz2.png"},
          {"FaceOutSz.png", "FaceBCover.png"},
          {"FaceSz1.png", "FaceInStreng1.png"},
          {"SideOutSz.png", "SideBCover.png"},
          {"SideSz1.png", "SideInBelt.png", "SideInStreng1.png"}},
         {"MSide.png", "MSideBC.png", "MSideBand.png"},
         {"MFace.png", "MFaceBC.png", "MFaceBand.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Calculated(c.type, c.setup);
        ASSERT_TRUE(Print(*b));
        // Exactly the template's eight pictures are filled, each checked by name and by position.
        ASSERT_EQ(report->FilledPictures().size(), kPictures.size());
        for (int i = 0; i < kPictures.size(); ++i) {
            EXPECT_EQ(report->FilledPictures().at(i).first, kPictures.at(i));
            // Joined into one string, so a mismatch prints the whole list.
            EXPECT_EQ(report->FilledPictures().at(i).second.join(" | "),
                      InFolder(c.pictures.at(i)).join(" | "));
        }
        // The preview has two views, side then end, each starting with the base image.
        EXPECT_EQ(b->PreviewFiles, (QList<QStringList>{InFolder(c.side), InFolder(c.end)}));
        // The preview image is 366 × 732 in every case.
        EXPECT_EQ(b->PreviewImage.size(), QSize(366, 732));
    }
}

// The inside of a board side panel: the belt drawing goes with belts or any bracing.
TEST_F(I4Sheet, SideInsideOfBoardPanels) {
    struct Case {
        int beltsSC;
        int streng;
        QStringList overlays;
    };
    // No belts and no bracing give only the base overlay; two belts add the belt drawing; kind 2
    // adds it and the kind-2 bracing overlay; kinds 5 and −1 add the belt drawing with no bracing
    // overlay.
    for (const Case& c :
         {Case{0, 0, {"SideSz1.png"}}, Case{2, 0, {"SideSz1.png", "SideInBelt.png"}},
          Case{0, 2, {"SideSz1.png", "SideInBelt.png", "SideInStreng2.png"}},
          Case{0, 5, {"SideSz1.png", "SideInBelt.png"}},
          Case{0, -1, {"SideSz1.png", "SideInBelt.png"}}}) {
        // The label is belts × 100 plus the kind, for example 200 for two belts and −1 for kind
        // −1.
        SCOPED_TRACE(c.beltsSC * 100 + c.streng);
        auto b = Calculated(TBoxType::btVIII2, [&](TMinBoxData& BD) {
            BD.BeltsSC = uint16_t(c.beltsSC);
            BD.StrengType = c.streng;
        });
        ASSERT_TRUE(Print(*b));
        EXPECT_EQ(PictureFiles("PictureSI").join(" | "), InFolder(c.overlays).join(" | "));
    }
}

TEST_F(I4Sheet, PrintsEveryRowOfEachPartsTable) {
    auto b = Calculated(TBoxType::btVIII1);
    TPrintPartsTable& bottom = b->Data().DOBOf[0];
    // The bottom table at index 0 is emptied and its cursor set to 1, so the thirteen rows below
    // are the only ones.
    bottom = TPrintPartsTable{};
    bottom.NextRow = 1;
    for (int i = 1; i <= 13; ++i) {
        // Cells: the name, 25, 100, 1000 + i and the count i.
        const QString cells[PrintCols] = {QStringLiteral("Доска %1").arg(i), "25", "100",
                                          QString::number(1000 + i), QString::number(i)};
        AddPrintRow(bottom, cells);
    }
    ASSERT_TRUE(Print(*b));
    EXPECT_EQ(Memo("MemoP1"), QStringLiteral("Доска 1"));
    // The S column of row 11 holds the fourth cell, 1000 + 11 = 1011.
    EXPECT_EQ(Memo("MemoS11"), QStringLiteral("1011"));
    EXPECT_EQ(Memo("MemoP13"), QStringLiteral("Доска 13"));
    EXPECT_EQ(Memo("MemoC13"), QStringLiteral("13"));
    // Row 14 exists in the template but has no data, so it is filled with empty text.
    EXPECT_EQ(Memo("MemoP14"), QString());
    // With room for all thirteen rows, LeftOut stays empty.
    EXPECT_TRUE(report->LeftOut().isEmpty());
    // A template with room for 12 rows names the thirteenth on its own sheet.
    QStringList twelve = SheetMemoNames();
    // Removing rows 13 to 15 of the bottom table's five columns leaves 12 rows for it, so row 13
    // has no memo.
    for (const char* column : {"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"})
        for (int row = 13; row <= 15; ++row)
            twelve.removeAll(QLatin1String(column) + QString::number(row));
    WriteTemplate(TemplateXml(twelve, kPictures));
    ASSERT_TRUE(Print(*b));
    EXPECT_EQ(Memo("MemoP12"), QStringLiteral("Доска 12"));
    // The notice joins the name, the sizes separated by " x " and the count with шт.
    const QString notice =
        QStringLiteral("ВНИМАНИЕ! Не вошли в таблицу деталей: Доска 13 25 x 100 x 1013, 13 шт.");
    EXPECT_EQ(report->LeftOut(), QStringList{notice});
    // The notice leads the bottom sheet's additional work, followed by its usual first line; the
    // lid's text carries no notice.
    EXPECT_TRUE(Memo("MemoP1Add")->startsWith(notice + "\nТип доски: "));
    EXPECT_FALSE(Memo("MemoP4Add")->contains(QStringLiteral("ВНИМАНИЕ")));
    // The full template is restored for the table-mapping checks.
    WriteTemplate(TemplateXml(SheetMemoNames(), kPictures));
    ASSERT_TRUE(Print(*b));
    // Each sheet reads its own table: the end panels the fourth, the side panels the third.
    EXPECT_EQ(Memo("MemoP2P1"), b->Data().DOBOf[3].Rows.Cells[0][0].toQString());
    EXPECT_EQ(Memo("MemoP3P1"), b->Data().DOBOf[2].Rows.Cells[0][0].toQString());
    EXPECT_EQ(Memo("MemoP4L1"), b->Data().DOBOf[1].Rows.Cells[0][3].toQString());
    // The two tables hold different first rows, so a swapped mapping would fail.
    EXPECT_NE(Memo("MemoP2P1"), Memo("MemoP3P1"));
}

TEST_F(I4Sheet, UncalculatedRecordPrintsNothingAndSaysNothing) {
    auto b = Make(TBoxType::btVIII1);
    // A box that was made but not calculated refuses to print.
    EXPECT_FALSE(Print(*b));
    auto stored = Calculated(TBoxType::btVIII2);
    QByteArray blob = stored->FGetData();
    blob[4] = 0; // Calculated
    EXPECT_FALSE(Print(*stored, blob));
    // The refusal comes before the template is loaded, and no message is shown.
    EXPECT_FALSE(report->IsLoaded());
    EXPECT_TRUE(report->FilledMemos().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(I4Sheet, ArchivedRecordIsPrintedWithoutTouchingTheDesign) {
    auto archived = Calculated(TBoxType::btVIII2, [](TMinBoxData& BD) {
        BD.Costumer = QStringLiteral("Архив");
        BD.StrengType = 2;
    });
    // A VIII-2 record with crosses, to be printed from within another design.
    const QByteArray blob = archived->FGetData();
    auto b = Calculated(TBoxType::btVIII1,
                        [](TMinBoxData& BD) { BD.Costumer = QStringLiteral("Текущий"); });
    const QByteArray before = b->FGetData();
    const QList<QStringList> previewBefore = b->PreviewFiles;

    // Printing with a blob uses the stored record throughout: its customer, its type's drawings
    // and its empty belt heights.
    ASSERT_TRUE(Print(*b, blob));
    EXPECT_EQ(Memo("MemoName"), QStringLiteral("Архив"));
    // Drawn and written as the stored record's type.
    EXPECT_EQ(PictureFiles("PictureFI"), InFolder({"FaceSz1.png", "FaceInStreng2.png"}));
    EXPECT_EQ(Memo("MemoFIBelth"), QString());
    // The current design's bytes and preview files are unchanged after printing the archived
    // record.
    EXPECT_EQ(b->FGetData(), before);
    EXPECT_EQ(b->PreviewFiles, previewBefore);

    // Without a blob, the next print uses the current design again.
    ASSERT_TRUE(Print(*b));
    EXPECT_EQ(Memo("MemoName"), QStringLiteral("Текущий"));
}

TEST_F(I4Sheet, FailuresTellTheUserAndGiveNoSheet) {
    auto b = Calculated(TBoxType::btVIII1);

    // A value the catalog cannot name.
    b->Data().NailsTypeID = 9999;
    // 9999 is not a catalog DID, so printing fails with one text naming it, and no picture is
    // filled.
    EXPECT_FALSE(Print(*b));
    ASSERT_EQ(capture.texts.size(), 1);
    EXPECT_EQ(capture.texts.first(),
              QStringLiteral("Ящик рассчитан не верно или его запись повреждена. \r\n"
                             "Нет элемента под ID 9999"));
    EXPECT_TRUE(report->FilledPictures().isEmpty());
    // Restores a valid nails DID from a fresh VIII-1 calculation before the next checks.
    b->Data().NailsTypeID = Calculated(TBoxType::btVIII1)->Data().NailsTypeID;

    // A drawing whose base cannot be read names its picture; pictures the template lacks are
    // skipped, and so are its memos.
    capture.texts.clear();
    // A template with one memo and two pictures: only those are filled, in template order.
    WriteTemplate(TemplateXml({"MemoName"}, {"PictureFO", "PictureSI"}));
    ASSERT_TRUE(Print(*b));
    EXPECT_EQ(report->FilledMemos().size(), 1);
    ASSERT_EQ(report->FilledPictures().size(), 2);
    EXPECT_EQ(report->FilledPictures().at(1).first, QStringLiteral("PictureSI"));
    // Without the base image printing fails, and the single text names the unreadable file.
    ASSERT_TRUE(QFile::remove(ctx.AppPath + "Report/VIII-1/Front.bmp"));
    EXPECT_FALSE(Print(*b));
    EXPECT_EQ(capture.texts, QStringList{QStringLiteral("Ошибка в рисовании листа [04]\r\n"
                                                        "Не удалось прочитать рисунок "
                                                        "\"Report/VIII-1/Front.bmp\"")});

    // The page drawing stops at its first view; the calculation stands.
    capture.texts.clear();
    // The calculation still returns 0 although the page drawing fails on the same file; its text
    // carries a different bracketed code, PreviewFiles is left empty and the image keeps its 366 ×
    // 732 size.
    EXPECT_EQ(Calculate(*b), 0);
    EXPECT_EQ(capture.texts, QStringList{QStringLiteral("Ошибка в рисовании [10]\r\n"
                                                        "Не удалось прочитать рисунок "
                                                        "\"Report/VIII-1/Front.bmp\"")});
    EXPECT_TRUE(b->PreviewFiles.isEmpty());
    EXPECT_EQ(b->PreviewImage.size(), QSize(366, 732));

    // A template that is not one, then none at all.
    messages.clear();
    // An unclosed template fails to load; the message starts with the path line, and the check
    // after it requires more text after the first line break.
    WriteTemplate("<report version=\"1\">");
    EXPECT_FALSE(Print(*b));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().text.startsWith("Не смог загрузить шаблон печати \"" +
                                                 ctx.AppPath + "Report/I4.fr3\"\n"))
        << messages.first().text.toStdString();
    EXPECT_GT(messages.first().text.size(), messages.first().text.indexOf('\n') + 1)
        << "the loader's reason follows";
    messages.clear();
    // With no template file at all, the message is titled Ошибка and names the missing path.
    ASSERT_TRUE(QFile::remove(ctx.AppPath + "Report/I4.fr3"));
    EXPECT_FALSE(Print(*b));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().title, QStringLiteral("Ошибка"));
    EXPECT_EQ(messages.first().text,
              "Не смог обнаружить файл шаблона печати \"" + ctx.AppPath + "Report/I4.fr3\"");
}

TEST_F(I4Sheet, NamingMask) {
    // The VIII-2 box is only made, not calculated; the mask reads the record's sizes directly,
    // with the height at its 2.3 default.
    auto b = Make(TBoxType::btVIII2);
    b->Data().BoxL = 12.5L;
    b->Data().BoxW = 0.7255L;
    struct Case {
        const char* mask;
        const char* info;
    };
    // 0.7255 m becomes 725,5 with a decimal comma, and 12.5 m becomes 12500 with no digit groups,
    // unlike on the sheet.
    for (const Case& c : {Case{"Ящик %ГОСТ %ТИП внутр. габ. %ДЛИНАx%ШИРИНАx%ВЫСОТА",
                               "Ящик ГОСТ 10198-10 Тип VIII-2 внутр. габ. 12500x725,5x2300"},
                          Case{"%тип, %Длина %длина", "Тип VIII-2, 12500 12500"}}) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(b->GetInfo(QString::fromUtf8(c.mask)), QString::fromUtf8(c.info));
    }
    QString text = QStringLiteral("%ГОСТ");
    // Indexes 5 and −1 are refused and leave the text as it was.
    EXPECT_FALSE(b->ReplaceTemplate(5, text));
    EXPECT_FALSE(b->ReplaceTemplate(-1, text));
    EXPECT_EQ(text, QStringLiteral("%ГОСТ"));
}
