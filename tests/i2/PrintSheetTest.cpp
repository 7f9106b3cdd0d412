// The print sheet and the page drawing of a plywood box on cleats: the texts written into the
// template's objects, the pictures composed for each view and their order, and what a
// missing template, object, picture or catalog row does.
#include "I2Fixture.h"

#include "report/TReport.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using i2test::BoxRig;

// The text shown when the sheet is refused: a required text object is missing, a catalog lookup
// fails, or a stored record has another size. The tests compare captured messages against it.
const QString Damaged = QStringLiteral("Ящик рассчитан не верно или его запись повреждена");
// Shown when the side picture object is missing from the template or its base bitmap is absent;
// the sheet is still built, unlike with Damaged.
const QString SideError = QStringLiteral("Ошибка в рисовании боковой части ящика");
const QString EndError = QStringLiteral("Ошибка в рисовании тыльной части ящика");

// Every text object of the sheet, in the order the family fills them, with a parts table of
// rows rows (as the shipped template, one for each row a record keeps).
QStringList SheetMemoNames(int rows = PrintRows) {
    // The eleven heading texts come before the parts table. The archived-record test compares
    // FilledMemos position by position, so this order must match the order in which the sheet
    // fills its objects.
    QStringList names{"MemoName",  "MemoSize",  "MemoCount",    "MemoM3",
                      "MemoLen",   "MemoInLen", "MemoBeltsLen", "MemoF_WEx",
                      "MemoF_HEx", "MemoF_WIn", "MemoF_HIn"};
    // Each row gets five columns named with its one-based number, e.g. rows = 2 gives MemoP1,
    // MemoL1, MemoW1, MemoS1, MemoC1, then MemoP2 to MemoC2.
    for (int i = 1; i <= rows; ++i)
        for (const char* column : {"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"})
            names << column + QString::number(i);
    // The work list comes last, so the list holds 11 + 5 × rows + 1 names.
    return names << "MemoAdv";
}

// A template holding every object of the sheet but the omitted ones.
QByteArray SheetTemplate(const QStringList& omitted = {}, int rows = PrintRows) {
    // Every text object gets the same placement; the tests check names and texts only, never
    // layout.
    QByteArray xml = "<report version=\"1\"><page width=\"210\" height=\"297\">";
    for (const QString& name : SheetMemoNames(rows))
        if (!omitted.contains(name))
            xml += "<memo name=\"" + name.toUtf8() + "\" x=\"10\" y=\"10\" w=\"40\" h=\"5\"/>";
    // The two picture objects follow the texts. Omitting one gives SideError or EndError rather
    // than a refused sheet.
    for (const char* name : {"PictureSide", "PictureFront"})
        if (!omitted.contains(name))
            xml +=
                QByteArray("<picture name=\"") + name + "\" x=\"10\" y=\"50\" w=\"90\" h=\"90\"/>";
    return xml + "</page></report>";
}

// The base bitmap always heads a view's file list, even when its file is missing. InFolder({}) is
// therefore the list expected when no overlay is composed.
QStringList InFolder(const QStringList& files) {
    QStringList paths{"Report/I-2/Front.bmp"};
    for (const QString& f : files)
        paths << "Report/I-2/" + f;
    return paths;
}

// A box of the type in a program folder holding the sheet's template and a plain base bitmap.
struct SheetRig : BoxRig {
    // Each rig starts with a sheet that builds: a folder, a white base bitmap and the full
    // template. Tests then overwrite single pieces of it.
    explicit SheetRig(const QString& BID) : BoxRig(BID) {
        QDir().mkpath(Folder());
        WritePicture("Front.bmp", Qt::white);
        WriteTemplate(SheetTemplate());
    }

    // Both paths hang off ctx.AppPath. The template lies outside the picture folder, and the
    // report records it relative to the application path ("Report/I2.fr3").
    QString Folder() const { return ctx.AppPath + "Report/I-2/"; }
    QString TemplatePath() const { return ctx.AppPath + "Report/I2.fr3"; }

    // A solid 30×30 image in the given colour. ASSERT_TRUE in a void helper returns only from this
    // helper, not from the calling test.
    void WritePicture(const QString& file, const QColor& colour) {
        QImage image(30, 30, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(Folder() + file));
    }
    // Truncate matters because the unreadable-template case writes a shorter file over a full one;
    // without it the old tail would stay.
    void WriteTemplate(const QByteArray& xml) {
        QFile f(TemplatePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml);
    }

    // Empty data prints the rig's own record; non-empty data is a stored record's bytes, printed
    // in its place.
    bool Print(TReport& report, const QByteArray& data = {}) {
        return box->ConstructPrint(&report, data);
    }
    // The stored form of the own record.
    QByteArray Blob() const { return box->RecordBytes(); }
    // Expected texts take item names from the same catalog lookup the sheet uses, so no catalog
    // name is hard-coded.
    QString Item(int32_t DID) const { return catalog.GetItemByDID(static_cast<uint16_t>(DID)); }
};

// Keeps the fill order of the memos, which is what the object-list comparisons rely on.
QStringList MemoNames(const TReport& report) {
    QStringList names;
    for (const auto& m : report.FilledMemos())
        names << m.first;
    return names;
}

// A marker that no expected list contains, so a picture that was never filled fails the comparison
// instead of matching an empty list.
QStringList PictureFiles(const TReport& report, const QString& name) {
    for (const auto& p : report.FilledPictures())
        if (p.first == name)
            return p.second;
    return {"(not filled)"};
}

// A calculated record with every option on and values whose texts show each number format:
// grouped millimetres, two decimals, counts and spacings never grouped.
void MakeOptionRich(SheetRig& rig) {
    // D() is the rig's own record, changed in place.
    auto& D = rig.D();
    // Uncalculated records give no sheet at all, so every option test needs this set.
    D.Calculated = true;
    D.Costumer = QStringLiteral("ООО \"Берёза\"");
    // Sizes are in metres and print as grouped millimetres: 1.5 → "1 500", 1.25 → "1 250", 0.75 →
    // "750".
    D.BoxL = 1.5L;
    D.BoxW = 1.25L;
    D.BoxH = 0.75L;
    D.BoxExL = 1.604L;
    D.BoxExW = 1.354L;
    D.BoxExH = 0.954L;
    // Prints with two decimals and no grouping: "~1234,57 кг.".
    D.Weight = 1234.5678L;
    // Counts are never grouped: "1500 шт.".
    D.BoxCnt = 1500;
    // Two decimals with a comma: 0.4567 → "0,46 м³".
    D.M3 = 0.4567L;
    D.AddBelts = true;
    D.AddBeltType = 1;
    D.BeltsCnt = 1000;
    // Metres to millimetres with one decimal: "1234,5". It shows in MemoBeltsLen only for two or
    // more vertical belts.
    D.BeltsSpacing = 1.2345L;
    // Ids come from the box's own link lists, so each catalog lookup finds a row and the sheet is
    // not refused.
    D.BoardTypeCID = rig.box->DBLinks[5].DIDs.last();
    D.CoverTypeCID = rig.box->DBLinks[3].DIDs.last();
    // Printed through the catalog as rig.Item(47), followed by the nail count.
    D.NailsTypeCID = 47;
    D.StapleTypeCID = rig.box->DBLinks[23].DIDs.first();
    // Printed ungrouped: "Кол-во: 12345".
    D.Nail_Cnt = 12345;
    D.AddHandls = true;
    // Bought handles: HandlsTypeCID 0 picks the first of the handle list. A value past the list
    // refuses the sheet, as the failed-lookup test shows.
    D.BrdHandls = false;
    D.HandlsTypeCID = 0;
    D.AddTape = true;
    D.TapeTypeCID = rig.box->DBLinks[2].DIDs.first();
    // Grouped millimetres: 5.432 → "5 432 мм.".
    D.TapeLen = 5.432L;
    D.AddGlassine = true;
    // Square metres with two decimals: 7.891 → "7,89 м²".
    D.BoxV = 7.891L;
    D.AddColor = true;
    D.NameColor = QStringLiteral("Синий");
    // Rounded to two decimals: 12.3456 → "12,35".
    D.ColorV = 12.3456L;
    D.AddLock = true;
    D.LockTypeCID = rig.box->DBLinks[11].DIDs.first();
    D.Lock_Cnt = 1200;
    D.AddHinge = true;
    D.Hinge_Cnt = 2000;
    D.AddLoader = true;
    // Copied into the work list as the height: "Высота: 75 мм.".
    D.NameLoader = QStringLiteral("75");
    D.AddLogements = true;
    // The comments end the work list after an empty line, with their own line break kept.
    D.Comments = QStringLiteral("Хрупкое\nверх");
    // Empties the parts table first; ClrDOB leaves DOBInd at 1, per the record layout tests.
    I2::ClrDOB(D);
    // Twelve rows. Row 12 has the cells "Деталь 12", "212", "412", "1 212", "12", which are the
    // values the left-out notice quotes.
    for (int r = 0; r < 12; ++r) {
        const QString n = QString::number(r + 1);
        const QString cells[5] = {"Деталь " + n, "2" + n, "4" + n, "1 2" + n, n};
        AddPrintRow(D.DOB, D.DOBInd, cells);
    }
}

// The own record is printed with another record's bytes through a template with fewer part rows
// than that record fills.
TEST(I2PrintSheetTest, ArchivedRecordFillsEveryTextInOrderWithoutTouchingTheDesign) {
    SheetRig rig("VI");
    // Eleven part rows, one fewer than the twelve rows of the stored record.
    rig.WriteTemplate(SheetTemplate({}, 11)); // an older template of 11 rows
    // Captured so the test can show that printing stored bytes leaves the rig's own record
    // unchanged.
    const QByteArray own = rig.Blob();
    // A second rig exists only to produce the bytes of an option-rich record.
    SheetRig stored("VI");
    MakeOptionRich(stored);
    const auto& S = stored.D();

    MessageCapture shown;
    TReport report;
    ASSERT_TRUE(rig.Print(report, stored.Blob()));
    EXPECT_EQ(rig.Blob(), own);
    EXPECT_TRUE(shown.texts.isEmpty()) << shown.texts.join("; ").toStdString();
    // The report keeps the template path relative to the application folder.
    EXPECT_EQ(report.TemplateName(), "Report/I2.fr3");

    // Heading texts with their formats, e.g. MemoSize joins the three inner sizes with " x " and
    // appends the rounded weight.
    QList<QPair<QString, QString>> expected = {
        {"MemoName", "ООО \"Берёза\""}, {"MemoSize", "1 500 x 1 250 x 750 (~1234,57 кг.)"},
        {"MemoCount", "1500 шт."},      {"MemoM3", "0,46 м³"},
        {"MemoLen", "1 604"},           {"MemoInLen", "1 500"},
        {"MemoBeltsLen", "1234,5"},     {"MemoF_WEx", "1 354"},
        {"MemoF_HEx", "954"},           {"MemoF_WIn", "1 250"},
        {"MemoF_HIn", "750"},
    };
    // Rows 1 to 11 of the sheet are rows 0 to 10 of the parts table; the twelfth has no room in
    // this template and is named in a notice above the additional work.
    for (int i = 1; i <= 11; ++i) {
        const QString n = QString::number(i);
        expected << qMakePair("MemoP" + n, "Деталь " + n) << qMakePair("MemoL" + n, "2" + n)
                 << qMakePair("MemoW" + n, "4" + n) << qMakePair("MemoS" + n, "1 2" + n)
                 << qMakePair("MemoC" + n, n);
    }
    // The row with no room is quoted as part, L x W x S, then its count: "Деталь 12 212 x 412 x 1
    // 212, 12 шт.".
    const QString notice =
        "ВНИМАНИЕ! Не вошли в таблицу деталей: Деталь 12 212 x 412 x 1 212, 12 шт.";
    // The work list runs: notice, board, cover, nails with count, fastening, belt line, empty
    // line, one "- " line per option in a fixed order, empty line, comments.
    expected << qMakePair(
        QString("MemoAdv"),
        notice + "\nТип доски: " + rig.Item(S.BoardTypeCID) +
            "\nТип покрытия: " + rig.Item(S.CoverTypeCID) + "\n" + rig.Item(47) +
            ", Кол-во: 12345\nСкрепление: " + rig.Item(S.StapleTypeCID) +
            "\nУкрепить вертикальными поясами: 1000 шт.\n\n- Установить \"Металлические\" ручки\n"
            "- Оббить металлической лентой \"" +
            rig.Item(S.TapeTypeCID) +
            "\", Длина: 5 432 мм.\n"
            "- Оббить изнутри пергамином, S = 7,89 м²\n"
            "- Окрасить ящик в Синий цвет, S = 12,35 м²\n"
            "- Установить \"" +
            rig.Item(S.LockTypeCID) +
            "\" замок, 1200 шт.\n"
            "- Установить петли: 2000 шт.\n"
            "- Установить элементы под погрузчик, Высота: 75 мм.\n"
            "- Установить ложементы\n\nХрупкое\nверх");
    // Asserted first so the indexed loop cannot read past either list.
    ASSERT_EQ(report.FilledMemos().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first.toStdString());
        EXPECT_EQ(report.FilledMemos()[i], expected[i]);
    }
    // The notice is also reported separately through LeftOut.
    EXPECT_EQ(report.LeftOut(), QStringList{notice});
    // The sheet's pictures follow the printed record, not the design on the page.
    EXPECT_EQ(PictureFiles(report, "PictureSide"),
              InFolder({"Main.png", "Sz.png", "Belts.png", "Side2.png", "Side3.png", "Loader_2.png",
                        "Tape.png"}));
}

// The calculation's own defaults are printed through the full template.
TEST(I2PrintSheetTest, CalculatedDefaultDesignPrintsItsPartsTableAndWoodenHandles) {
    SheetRig rig("VI");
    rig.Sized();
    ASSERT_EQ(rig.Calculate(), 0);
    const auto& D = rig.D();
    // Checked rather than set, so the test follows whatever the calculation chose.
    ASSERT_TRUE(D.AddHandls && D.BrdHandls && D.AddBelts);
    ASSERT_EQ(D.AddBeltType, 0);

    TReport report;
    ASSERT_TRUE(rig.Print(report));
    EXPECT_EQ(MemoNames(report), SheetMemoNames());
    // DOBInd is one past the last filled row, counted from 1: twelve rows give 13.
    ASSERT_EQ(D.DOBInd, 13) << "12 rows, the wooden handles' included";
    EXPECT_EQ(report.MemoText("MemoP12"), "Деревянная ручка");
    EXPECT_TRUE(report.LeftOut().isEmpty());
    // Sheet row i shows table row i − 1, one object per column.
    for (int i = 1; i <= PrintRows; ++i)
        for (int k = 0; k < 5; ++k) {
            const QString name =
                QStringList{"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"}[k] + QString::number(i);
            EXPECT_EQ(report.MemoText(name), D.DOB.Cells[i - 1][k].toQString())
                << name.toStdString();
        }
    EXPECT_FALSE(report.MemoText("MemoP1").isEmpty());
    // Horizontal belts leave the spacing empty.
    EXPECT_EQ(report.MemoText("MemoBeltsLen"), "");
    const QStringList adv = report.MemoText("MemoAdv").split('\n');
    EXPECT_TRUE(adv.contains("Укрепить горизонтальными поясами: 1 шт."));
    EXPECT_TRUE(adv.contains("- Установить деревянные ручки " + D.NameHandls.toQString()));
    EXPECT_TRUE(D.NameHandls.toQString().contains('x')); // the size text the calculation wrote
    // The calculation draws the page's two views as well.
    ASSERT_EQ(rig.box->PreviewFiles.size(), 2);
    EXPECT_EQ(rig.box->PreviewFiles[0].first(), "Report/I-2/Front.bmp");
    // 366 wide and 732 tall: the side view fills the top half and the end view the bottom half.
    EXPECT_EQ(rig.box->PreviewImage.size(), QSize(366, 732));
}

TEST(I2PrintSheetTest, BareDesignKeepsTheEmptyLinesOfTheWorkList) {
    SheetRig rig("II-1");
    rig.Bare();
    rig.Sized();
    ASSERT_EQ(rig.Calculate(), 0);
    TReport report;
    ASSERT_TRUE(rig.Print(report));
    const auto& D = rig.D();
    // With belts and every option off, their lines stay in the list as empty lines, so the text
    // ends in three line breaks. The line positions stay fixed, and the other tests index into
    // them.
    EXPECT_EQ(report.MemoText("MemoAdv"),
              "Тип доски: " + rig.Item(D.BoardTypeCID) +
                  "\nТип покрытия: " + rig.Item(D.CoverTypeCID) + "\n" + rig.Item(47) +
                  ", Кол-во: " + QString::number(D.Nail_Cnt) +
                  "\nСкрепление: " + rig.Item(D.StapleTypeCID) + "\n\n\n");
    // Bare views: a wooden-less side adds only Sz.png; the end adds F_Sz2.png.
    EXPECT_EQ(PictureFiles(report, "PictureSide"), InFolder({"Main.png", "Sz.png"}));
    EXPECT_EQ(PictureFiles(report, "PictureFront"), InFolder({"F_Main.png", "F_Sz2.png"}));
}

TEST(I2PrintSheetTest, BeltSpacingOnlyForTwoOrMoreVerticalBelts) {
    struct Case {
        const char* what;
        bool belts;
        uint8_t direction;
        uint16_t count;
        const char* spacing;
        const char* beltLine; // empty: no belt line at all
    };
    // Direction byte 2 is read as horizontal, matching BeltTypeFromByte's fallback for unknown
    // bytes.
    const Case cases[] = {
        {"two horizontal", true, 0, 2, "", "Укрепить горизонтальными поясами: 2 шт."},
        {"two vertical", true, 1, 2, "345,6", "Укрепить вертикальными поясами: 2 шт."},
        {"one vertical", true, 1, 1, "", "Укрепить вертикальными поясами: 1 шт."},
        {"belts off", false, 1, 3, "", ""},
        {"direction byte 2 reads horizontal", true, 2, 3, "",
         "Укрепить горизонтальными поясами: 3 шт."},
    };
    SheetRig rig("VI");
    MakeOptionRich(rig);
    // 0.3456 m prints as "345,6".
    rig.D().BeltsSpacing = 0.3456L;
    // One rig is reused, and only the belt fields change between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.D().AddBelts = c.belts;
        rig.D().AddBeltType = c.direction;
        rig.D().BeltsCnt = c.count;
        TReport report;
        ASSERT_TRUE(rig.Print(report));
        EXPECT_EQ(report.MemoText("MemoBeltsLen"), c.spacing);
        const QStringList adv = report.MemoText("MemoAdv").split('\n');
        EXPECT_EQ(adv[4], *c.beltLine ? QString(c.beltLine) : QString());
    }
}

TEST(I2PrintSheetTest, HandlesLineFollowsTheHandleKind) {
    struct Case {
        const char* what;
        bool add, wooden;
        const char* line; // the sixth line of the work list, or "" when it starts the options
    };
    const Case cases[] = {
        {"wooden", true, true, "- Установить деревянные ручки 40x120"},
        {"bought", true, false, "- Установить \"Металлические\" ручки"},
        {"none, the wooden choice left set", false, true, "- Оббить металлической лентой \""},
    };
    SheetRig rig("VI");
    MakeOptionRich(rig);
    rig.D().NameHandls = QStringLiteral("40x120");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.D().AddHandls = c.add;
        rig.D().BrdHandls = c.wooden;
        TReport report;
        ASSERT_TRUE(rig.Print(report));
        EXPECT_TRUE(report.MemoText("MemoAdv").split('\n')[6].startsWith(c.line));
        // The third side file (after Front.bmp and Main.png) is SzHand.png only for wooden handles
        // that are switched on.
        EXPECT_EQ(PictureFiles(report, "PictureSide")[2],
                  c.add && c.wooden ? "Report/I-2/SzHand.png" : "Report/I-2/Sz.png");
    }
}

TEST(I2PrintSheetTest, TemplateObjectsTheSheetNeedsOrMayLack) {
    struct Case {
        const char* what;
        QStringList omitted;
        bool built;
        QStringList messages;
    };
    // The work list and the titles may be absent. A missing part-table object or belt-spacing
    // object refuses the sheet; a missing picture object only reports an error.
    const Case cases[] = {
        {"every object", {}, true, {}},
        {"no work list", {"MemoAdv"}, true, {}},
        {"no title texts", {"MemoName", "MemoSize", "MemoCount", "MemoM3"}, true, {}},
        {"no seventh part name", {"MemoP7"}, false, {Damaged}},
        {"no belt spacing", {"MemoBeltsLen"}, false, {Damaged}},
        {"no side picture", {"PictureSide"}, true, {SideError}},
        {"no end picture", {"PictureFront"}, true, {EndError}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh rig per case, so each template change stays within that case.
        SheetRig rig("III");
        MakeOptionRich(rig);
        rig.WriteTemplate(SheetTemplate(c.omitted));
        MessageCapture shown;
        TReport report;
        EXPECT_EQ(rig.Print(report), c.built);
        EXPECT_EQ(shown.texts, c.messages);
        // An omitted object is never reported as filled.
        for (const QString& name : c.omitted)
            EXPECT_FALSE(MemoNames(report).contains(name));
    }
}

TEST(I2PrintSheetTest, NoSheetForAnUncalculatedRecordOrAMissingTemplate) {
    SheetRig rig("II-1");
    MakeOptionRich(rig);
    {
        SCOPED_TRACE("not calculated: silently nothing");
        // Set on the own record, so the stored bytes passed next are uncalculated too.
        rig.D().Calculated = false;
        MessageCapture shown;
        TReport report;
        EXPECT_FALSE(rig.Print(report));
        EXPECT_FALSE(rig.Print(report, rig.Blob()));
        EXPECT_TRUE(shown.messages.isEmpty());
        // Refused before the template is even loaded.
        EXPECT_FALSE(report.IsLoaded());
        EXPECT_TRUE(report.FilledMemos().isEmpty());
        // Restored so the following blocks reach the template checks.
        rig.D().Calculated = true;
    }
    {
        SCOPED_TRACE("template missing");
        QFile::remove(rig.TemplatePath());
        MessageCapture shown;
        TReport report;
        EXPECT_FALSE(rig.Print(report));
        ASSERT_EQ(shown.messages.size(), 1);
        EXPECT_EQ(shown.messages[0].title, "Ошибка");
        // The message names the full path that was searched.
        EXPECT_EQ(shown.messages[0].text,
                  "Не смог обнаружить файл шаблона печати \"" + rig.TemplatePath() + "\"");
    }
    {
        SCOPED_TRACE("template unreadable");
        // Truncated XML that exists but cannot be parsed.
        rig.WriteTemplate("<report version=\"1\"><page");
        MessageCapture shown;
        TReport report;
        EXPECT_FALSE(rig.Print(report));
        ASSERT_EQ(shown.messages.size(), 1);
        EXPECT_EQ(shown.messages[0].title, "Ошибка");
        // startsWith, because the loader's detail follows the line break.
        EXPECT_TRUE(shown.messages[0].text.startsWith("Не смог загрузить шаблон печати \"" +
                                                      rig.TemplatePath() + "\"\n"));
    }
    {
        SCOPED_TRACE("a record of another size");
        // A full template again, so only the record's size can cause the refusal.
        rig.WriteTemplate(SheetTemplate());
        MessageCapture shown;
        TReport report;
        // Bytes shorter than a record are refused as damaged.
        EXPECT_FALSE(rig.Print(report, rig.Blob().left(20814)));
        EXPECT_EQ(shown.texts, QStringList{Damaged});
    }
}

TEST(I2PrintSheetTest, FailedCatalogLookupGivesNoSheet) {
    struct Case {
        const char* what;
        void (*spoil)(I2::TMinBoxData&);
        bool withWorkList;
        bool built;
    };
    // Each lookup that fails refuses the sheet with Damaged. A type is looked up only when its
    // option is on and the work list exists.
    const Case cases[] = {
        {"unknown board type", [](I2::TMinBoxData& D) { D.BoardTypeCID = 9999; }, true, false},
        {"unknown lock", [](I2::TMinBoxData& D) { D.LockTypeCID = 9999; }, true, false},
        {"bought handle past the list", [](I2::TMinBoxData& D) { D.HandlsTypeCID = 5; }, true,
         false},
        {"lock off: its type is not looked up",
         [](I2::TMinBoxData& D) {
             D.LockTypeCID = 9999;
             D.AddLock = false;
         },
         true, true},
        {"no work list: nothing looked up", [](I2::TMinBoxData& D) { D.BoardTypeCID = 9999; },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetRig rig("VI");
        MakeOptionRich(rig);
        c.spoil(rig.D());
        if (!c.withWorkList)
            rig.WriteTemplate(SheetTemplate({"MemoAdv"}));
        MessageCapture shown;
        TReport report;
        EXPECT_EQ(rig.Print(report), c.built);
        EXPECT_EQ(shown.texts, c.built ? QStringList() : QStringList{Damaged});
    }
}

TEST(I2PrintSheetTest, ViewsComposeTheirOverlaysInOrder) {
    struct Case {
        const char* what;
        const char* BID;
        bool handles, wooden, belts;
        uint8_t direction;
        uint16_t count;
        bool runners, tape;
        QStringList previewSide, previewEnd, printSide, printEnd;
    };
    // The preview uses the "Pr" variants (MainPr, SzHandPr, BeltPr, BeltsPr) and shows Sz only for
    // wooden handles. The print side always carries Sz.png or SzHand.png as its second file, and
    // the print end ends with one F_Sz file.
    const Case cases[] = {
        {"II-1 bare",
         "II-1",
         false,
         false,
         false,
         0,
         1,
         false,
         false,
         {"MainPr.png"},
         {"F_Main.png"},
         {"Main.png", "Sz.png"},
         {"F_Main.png", "F_Sz2.png"}},
        {"II-1 defaults (no tape on this type)",
         "II-1",
         true,
         true,
         true,
         0,
         1,
         true,
         true,
         {"MainPr.png", "SzHandPr.png", "BeltHr.png", "Loader.png"},
         {"F_Main.png", "F_Hand.png", "F_Loader_W.png", "BeltFaceHr.png"},
         {"Main.png", "SzHand.png", "BeltHr.png", "Loader.png"},
         {"F_Main.png", "F_Hand.png", "F_Loader_W.png", "BeltFaceHr.png", "F_Sz4.png"}},
        {"III one vertical belt, bought handles, runners, tape",
         "III",
         true,
         false,
         true,
         1,
         1,
         true,
         true,
         {"MainPr.png", "BeltPr.png", "Side3.png", "Loader.png", "Tape_M.png"},
         {"F_Main.png", "F_Loader_W.png", "F_Belts.png", "F_Side.png"},
         {"Main.png", "Sz.png", "BeltPr.png", "Side3.png", "Loader.png", "Tape_M.png"},
         {"F_Main.png", "F_Loader_W.png", "F_Belts.png", "F_Side.png", "F_Sz4.png"}},
        {"III direction byte 2 reads horizontal",
         "III",
         false,
         false,
         true,
         2,
         2,
         false,
         false,
         {"MainPr.png", "BeltHr.png", "Side3.png"},
         {"F_Main.png", "BeltFaceHr.png", "F_Side.png"},
         {"Main.png", "Sz.png", "BeltHr.png", "Side3.png"},
         {"F_Main.png", "BeltFaceHr.png", "F_Side.png", "F_Sz2.png"}},
        {"IV two vertical belts, runner and tape flags the type ignores",
         "IV",
         true,
         true,
         true,
         1,
         2,
         true,
         true,
         {"MainPr.png", "SzHandPr.png", "BeltsPr.png", "Side1.png"},
         {"F_Main.png", "F_Hand.png", "F_Belts.png", "F_TopBot1.png"},
         {"Main.png", "SzHand.png", "Belts.png", "Side1.png"},
         {"F_Main.png", "F_Hand.png", "F_Belts.png", "F_TopBot1.png", "F_Sz3.png"}},
        {"VI everything",
         "VI",
         true,
         true,
         true,
         1,
         3,
         true,
         true,
         {"MainPr.png", "SzHandPr.png", "BeltsPr.png", "Side2.png", "Side3.png", "Loader_2.png",
          "Tape.png"},
         {"F_Main.png", "F_Hand.png", "F_Loader.png", "F_Belts.png", "F_TopBot2.png", "F_Side.png"},
         {"Main.png", "SzHand.png", "Belts.png", "Side2.png", "Side3.png", "Loader_2.png",
          "Tape.png"},
         {"F_Main.png", "F_Hand.png", "F_Loader.png", "F_Belts.png", "F_TopBot2.png", "F_Side.png",
          "F_Sz1.png"}},
        {"VI vertical belts counted 0, handles off with the wooden choice set",
         "VI",
         false,
         true,
         true,
         1,
         0,
         false,
         false,
         {"MainPr.png", "Side2.png", "Side3.png"},
         {"F_Main.png", "F_Belts.png", "F_TopBot2.png", "F_Side.png"},
         {"Main.png", "Sz.png", "Side2.png", "Side3.png"},
         {"F_Main.png", "F_Belts.png", "F_TopBot2.png", "F_Side.png", "F_Sz3.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SheetRig rig(c.BID);
        MakeOptionRich(rig);
        auto& D = rig.D();
        D.AddHandls = c.handles;
        D.BrdHandls = c.wooden;
        D.AddBelts = c.belts;
        D.AddBeltType = c.direction;
        D.BeltsCnt = c.count;
        D.AddLoader = c.runners;
        D.AddTape = c.tape;

        MessageCapture shown;
        // The preview is composed directly, without a calculation.
        rig.box->CreatePreview();
        ASSERT_EQ(rig.box->PreviewFiles.size(), 2);
        EXPECT_EQ(rig.box->PreviewFiles[0], InFolder(c.previewSide));
        EXPECT_EQ(rig.box->PreviewFiles[1], InFolder(c.previewEnd));

        TReport report;
        ASSERT_TRUE(rig.Print(report));
        // Exactly two pictures, side first, then front.
        ASSERT_EQ(report.FilledPictures().size(), 2);
        EXPECT_EQ(report.FilledPictures()[0].first, "PictureSide");
        EXPECT_EQ(report.FilledPictures()[0].second, InFolder(c.printSide));
        EXPECT_EQ(report.FilledPictures()[1].first, "PictureFront");
        EXPECT_EQ(report.FilledPictures()[1].second, InFolder(c.printEnd));
        EXPECT_TRUE(shown.texts.isEmpty());
    }
}

TEST(I2PrintSheetTest, PreviewDrawsTheSideViewAboveTheEndView) {
    SheetRig rig("II-1");
    rig.Bare();
    // Red base with an opaque blue first overlay: blue in the top half proves the overlay covers
    // the base.
    rig.WritePicture("Front.bmp", Qt::red);
    rig.WritePicture("MainPr.png", Qt::blue); // the side view's first overlay, opaque
    rig.box->CreatePreview();
    const QImage& image = rig.box->PreviewImage;
    // The side view occupies rows 0 to 365 and the end view rows 366 to 731.
    ASSERT_EQ(image.size(), QSize(366, 732));
    for (const QPoint p : {QPoint(5, 5), QPoint(360, 360)}) {
        const QColor side = image.pixelColor(p);
        EXPECT_GT(side.blue(), 240);
        EXPECT_LT(side.red(), 20);
    }
    // No end overlay is written in this folder, and the bottom half is expected to show the red
    // base unchanged.
    for (const QPoint p : {QPoint(5, 371), QPoint(360, 726)}) {
        const QColor end = image.pixelColor(p);
        EXPECT_EQ(end, QColor(Qt::red));
    }
}

TEST(I2PrintSheetTest, MissingBaseBitmapLeavesItsViewEmptyAndSaysSo) {
    SheetRig rig("VI");
    MakeOptionRich(rig);
    QFile::remove(rig.Folder() + "Front.bmp");
    MessageCapture shown;
    rig.box->CreatePreview();
    // The preview's messages are worded differently from the print's SideError and EndError.
    EXPECT_EQ(shown.texts, (QStringList{"Ошибка в отрисовке боковой части ящика",
                                        "Ошибка в отрисовке тыльной части ящика"}));
    EXPECT_EQ(rig.box->PreviewFiles, (QList<QStringList>{InFolder({}), InFolder({})}));
    EXPECT_EQ(rig.box->PreviewImage.size(), QSize(366, 732));
    // Each view that has no base is left white.
    EXPECT_EQ(rig.box->PreviewImage.pixelColor(180, 180), QColor(Qt::white));
    EXPECT_EQ(rig.box->PreviewImage.pixelColor(180, 550), QColor(Qt::white));

    shown.texts.clear();
    TReport report;
    // The sheet is still built without its drawings; only the two messages report the problem.
    EXPECT_TRUE(rig.Print(report)); // the sheet stands without its drawings
    EXPECT_EQ(shown.texts, (QStringList{SideError, EndError}));
    EXPECT_EQ(PictureFiles(report, "PictureSide"), InFolder({}));
}

TEST(I2PrintSheetTest, MaskNamesHandlesAndRunnersAsTheSheetDoes) {
    struct Case {
        const char* BID;
        bool handles, wooden, runners;
        const char* info;
    };
    // IV drops the runners word even with runners on, because the type takes no runners.
    const Case cases[] = {
        {"II-1", true, true, true, "Тип II-1 1500x1250x750 ножки, ручки дер."},
        {"III", true, false, true, "Тип III 1500x1250x750 ножки, ручки металл."},
        {"VI", false, true, true, "Тип VI 1500x1250x750 ножки"},
        {"IV", false, false, true, "Тип IV 1500x1250x750"}, // the type takes no runners
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.BID);
        SheetRig rig(c.BID);
        MakeOptionRich(rig);
        rig.D().AddHandls = c.handles;
        rig.D().BrdHandls = c.wooden;
        rig.D().AddLoader = c.runners;
        // Placeholders are replaced by the type name, ungrouped millimetres and option words
        // joined with ", ".
        EXPECT_EQ(rig.box->GetInfo("%тип %ДЛИНАx%ШИРИНАx%ВЫСОТА %НОЖКИ, %РУЧКИ"), c.info);
    }
}

} // namespace

// The program folder the build lays out holds the template and every picture the family names.
TEST(I2PrintSheetTest, ShippedTemplateAndPicturesServeEveryOptionSet) {
    // The real program folder whose path the build defines.
    const QString app = QStringLiteral(DREVAR_APP_DIR "/");
    struct Options {
        const char* what;
        bool handles, wooden, belts;
        uint8_t direction;
        uint16_t count;
        bool runners, tape;
    };
    const Options sets[] = {
        {"defaults", true, true, true, 0, 1, true, true},
        {"two vertical belts", true, true, true, 1, 2, true, true},
        {"one vertical belt, bought handles, no runners", true, false, true, 1, 1, false, false},
    };
    for (const char* BID : {"II-1", "III", "IV", "VI"})
        for (const Options& o : sets) {
            SCOPED_TRACE(std::string(BID) + ", " + o.what);
            // A plain BoxRig, so the real template and pictures are used instead of generated
            // ones.
            BoxRig rig(BID);
            rig.ctx.AppPath = app;
            rig.Sized();
            auto& D = rig.D();
            D.AddHandls = o.handles;
            D.BrdHandls = o.wooden;
            D.AddBelts = o.belts;
            D.AddBeltType = o.direction;
            D.BeltsCnt = o.count;
            D.AddLoader = o.runners;
            D.AddTape = o.tape;
            MessageCapture shown;
            ASSERT_EQ(rig.Calculate(), 0);
            TReport report;
            ASSERT_TRUE(rig.box->ConstructPrint(&report, {}));
            EXPECT_TRUE(shown.texts.isEmpty()) << shown.texts.join("; ").toStdString();
            EXPECT_EQ(report.FilledMemos().size(), SheetMemoNames().size());
            // value() gives an empty list when a view is missing, so the lookup never indexes out
            // of range.
            QStringList files = rig.box->PreviewFiles.value(0) + rig.box->PreviewFiles.value(1);
            for (const auto& p : report.FilledPictures())
                files << p.second;
            EXPECT_EQ(report.FilledPictures().size(), 2);
            // Every file named by the preview or the print must exist under the program folder.
            for (const QString& f : files)
                EXPECT_TRUE(QFile::exists(app + f)) << f.toStdString();
        }
}
