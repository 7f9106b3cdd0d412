// The board panel box's print sheet and page drawing: the memo texts of default and
// option-rich designs, the pictures each drawing is layered from and in which order, the
// drawing failures, and printing a stored record without touching the design.
#include "I1Fixture.h"

#include "report/TReport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

namespace {

using I1::TBoxType;

// Converts UTF-8 literals, since the expected sheet texts are Cyrillic.
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The names are produced row by row. For example, prefixes {"MemoP", "MemoL"} with 2 rows give
// MemoP1, MemoL1, MemoP2, MemoL2.
QStringList RowMemos(const QStringList& prefixes, int rows) {
    QStringList names;
    for (int r = 1; r <= rows; ++r)
        for (const QString& p : prefixes)
            names << p + QString::number(r);
    return names;
}

// A template page holding every named object, one small box each.
QByteArray Page(const QStringList& memos, const QStringList& pictures) {
    // Positions and sizes are the same for every object, because the tests only check which
    // objects get filled and with what.
    QByteArray xml = "<page width=\"210\" height=\"297\">\n";
    for (const QString& m : memos)
        xml += "<memo name=\"" + m.toUtf8() + "\" x=\"1\" y=\"1\" w=\"20\" h=\"5\"/>\n";
    for (const QString& p : pictures)
        xml += "<picture name=\"" + p.toUtf8() + "\" x=\"1\" y=\"10\" w=\"50\" h=\"50\"/>\n";
    return xml + "</page>\n";
}

// The memos of the main sheet. A box on runners also fills kSkidMemos, which sit on a second page.
const QStringList kBoxMemos = {"MemoName",  "MemoSize",     "MemoCount", "MemoM3",    "MemoLen",
                               "MemoInLen", "MemoBeltsLen", "MemoF_WEx", "MemoF_HEx", "MemoF_WIn",
                               "MemoF_HIn", "MemoSzWS",     "MemoAdv"};
const QStringList kSkidMemos = {"MemoNameB",      "MemoSizeB", "MemoCountB", "MemoM3B",
                                "MemoExL",        "MemoExW",   "MemoExH",    "MemoFaceFrameD",
                                "MemoF_LInWithB", "MemoP1Add"};

// A program folder with the two templates (12 rows of parts each) and a plain picture set: white 3
// x 3 bases and one flat colour per overlay.
class SheetBench : public I1Bench {
public:
    // I1.fr3 has the main page only. I3.fr3 adds the skid page with its own table and two
    // pictures. The white base is written into both picture folders, and the other layers are not
    // written here.
    explicit SheetBench(TBoxType type) : I1Bench(type) {
        const QStringList boxRows = RowMemos({"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"}, 12);
        const QStringList skidRows =
            RowMemos({"MemoNB", "MemoDB", "MemoWB", "MemoLB", "MemoCB"}, 12);
        WriteTemplate("Report/I1.fr3",
                      {Page(kBoxMemos + boxRows, {"PictureSide", "PictureFront"})});
        WriteTemplate("Report/I3.fr3", {Page(kBoxMemos + boxRows, {"PictureSide", "PictureFront"}),
                                        Page(kSkidMemos + skidRows, {"Picture1", "Picture2"})});
        // Both runner types, I-3 and I-4, draw from the shared I-34 folder. I-1 and I-2 draw from
        // I-1.
        for (const char* folder : {"Report/I-1", "Report/I-34"})
            WritePicture(QString::fromLatin1(folder) + "/Front.bmp", Qt::white);
    }

    // ASSERT_TRUE inside a void method only leaves this method, so a failed open stops the write
    // but not the constructor's remaining steps.
    void WriteTemplate(const QString& name, const QList<QByteArray>& pages) {
        QByteArray xml = "<report version=\"1\">\n";
        for (const QByteArray& p : pages)
            xml += p;
        xml += "</report>\n";
        // Parent folders are created first because QFile does not create them.
        QDir().mkpath(QFileInfo(ctx.AppPath + name).absolutePath());
        QFile file(ctx.AppPath + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }

    void WritePicture(const QString& name, QColor colour) {
        QDir().mkpath(QFileInfo(ctx.AppPath + name).absolutePath());
        // A 3 x 3 image is enough, because the tests check layer order and colours, not drawing
        // detail.
        QImage image(3, 3, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(ctx.AppPath + name));
    }

    // Calculates the design and builds its sheet.
    bool Print() {
        // A failed calculation is reported with the box's last error, and the print is still
        // attempted.
        EXPECT_EQ(Calculate(), 0) << box->LastError().toStdString();
        // An empty byte array asks for the box's own record. A stored record can be passed
        // instead, as the archive print test does.
        return box->ConstructPrint(&report, QByteArray());
    }

    // Each memo should be filled once, so a duplicate name counts as a failure rather than being
    // silently overwritten.
    QMap<QString, QString> Memos() const {
        QMap<QString, QString> memos;
        for (const auto& [name, text] : report.FilledMemos()) {
            EXPECT_FALSE(memos.contains(name)) << name.toStdString();
            memos[name] = text;
        }
        return memos;
    }

    // Gives the file list layered into the named picture object, or an empty list if the object
    // was never filled.
    QStringList Picture(const QString& name) const {
        for (const auto& [object, files] : report.FilledPictures())
            if (object == name)
                return files;
        return {};
    }

    TReport report;
};

// Prefixes each file with its picture folder, matching the paths the sheet records.
QStringList InFolder(const char* folder, const QStringList& files) {
    QStringList out;
    for (const QString& f : files)
        out << QString::fromLatin1(folder) + "/" + f;
    return out;
}

TEST(I1PrintSheet, DefaultDesignsMemoTexts) {
    SheetBench b(TBoxType::btI1);
    b.D().Costumer = U("ООО \"Тара\"");
    ASSERT_TRUE(b.Print());
    EXPECT_EQ(b.report.TemplateName(), "Report/I1.fr3");
    const QMap<QString, QString> m = b.Memos();
    // The size memo is the default 1.1 x 0.6 x 0.56 m shown in millimetres. Numbers are grouped
    // with a space and use a comma for decimals, as in "1 100" and "0,15".
    const QMap<QString, QString> expected = {
        {"MemoName", U("ООО \"Тара\"")},
        {"MemoSize", U("1 100 x 600 x 560 (~84,43 кг.)")},
        {"MemoCount", U("1 шт.")},
        {"MemoM3", U("0,15 м³")},
        {"MemoLen", "1 240"},
        {"MemoInLen", "1 100"},
        {"MemoBeltsLen", "400"},
        {"MemoF_WEx", "700"},
        {"MemoF_HEx", "685"},
        {"MemoF_WIn", "600"},
        {"MemoF_HIn", "560"},
        {"MemoSzWS", ""},
        {"MemoP4", U("Доски бокового щита")},
        {"MemoL4", "25"},
        {"MemoW4", "100"},
        {"MemoS4", "1 200"},
        {"MemoC4", "12"},
        {"MemoP11", U("Доска под погрузчик")},
        // The fork-lift line belongs to the belts; the empty line and the empty comment stay.
        {"MemoAdv", U("Тип доски: Доска транспортной влажности 22%\n"
                      "Гвозди 3х70, Кол-во: 446\n"
                      "Пояса: 2 шт., Полоска 0,5х20х200\n"
                      "\n"
                      "- Установить элементы под погрузчик, Высота: 25 мм.\n"
                      "- Установить деревянные ручки\n"
                      "- Оббить металлической лентой \"0,5х20\", Длина: 2 520 мм.\n"
                      "- Установить жалюзи: 1 шт.\n"
                      "\n")},
    };
    // Only the listed memos are compared, so extra memos do not fail the test. A memo that was
    // never filled shows as "<missing>".
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(m.value(it.key(), "<missing>").toStdString(), it.value().toStdString())
            << it.key().toStdString();
    // The skid memos stay unfilled because the template has no skid page for this type.
    EXPECT_FALSE(m.contains("MemoNameB")) << "a box on a board bottom has no skid sheet";
}

TEST(I1PrintSheet, OptionRichSlattedDesign) {
    SheetBench b(TBoxType::btI2);
    I1::TMinBoxData& d = b.D();
    d.AddBelts = false;
    d.AddLoader = true; // no belts: no fork-lift line
    d.BrdHandls = false;
    d.AddGlassine = true;
    d.AddColor = true;
    d.AddLock = true;
    d.LockTypeCID = 7;
    d.Lock_Cnt = 1200; // counts stay plain
    d.AddHinge = true;
    d.Hinge_Cnt = 4;
    d.AddBox = true;
    d.AddLogements = true;
    d.BoxCnt = 1500; // the order count is grouped
    d.Comments = U("Срочно");
    ASSERT_TRUE(b.Print());
    const QMap<QString, QString> m = b.Memos();
    // The slatted gap memo is the default 0.05 m shown as 50 mm.
    EXPECT_EQ(m.value("MemoSzWS"), "50");
    // Without belts the belt length memo is still filled, but with an empty string.
    EXPECT_EQ(m.value("MemoBeltsLen", "<missing>"), "");
    // The order count 1500 is grouped as "1 500", while the lock count 1200 further down is not.
    EXPECT_EQ(m.value("MemoCount"), U("1 500 шт."));
    const QString adv = m.value("MemoAdv");
    const QStringList lines = adv.split('\n');
    ASSERT_GE(lines.size(), 6);
    // The second line gives the slat gap with two decimals.
    EXPECT_EQ(lines[1], U("Интервал между доской: 50,00 мм."));
    EXPECT_EQ(lines[3], "") << "without belts an empty line follows the nails";
    // The extras after the empty line come in a fixed order, then an empty line and the comment.
    // Any change in order or wording fails this comparison.
    EXPECT_EQ(lines.mid(4).join('\n').toStdString(),
              QStringList({U("- Установить \"Металлические\" ручки"),
                           U("- Оббить металлической лентой \"0,5х20\", Длина: "
                             "2 520 мм."),
                           U("- Оббить изнутри пергамином, S = 3,22 м²"),
                           U("- Окрасить ящик в Красный цвет, S = 3,82 м²"),
                           U("- Установить \"Малый\" замок, 1200 шт."),
                           U("- Установить петли: 4 шт."), U("- Установить жалюзи: 1 шт."),
                           U("- Установить коробку"), U("- Установить ложементы"), "", U("Срочно")})
                  .join('\n')
                  .toStdString());
}

// A box on runners uses the two-page template and fills the skid page as well as the main one.
TEST(I1PrintSheet, SkidSheetOfABoxOnRunners) {
    SheetBench b(TBoxType::btI4);
    b.D().AddColor = true;
    ASSERT_TRUE(b.Print());
    EXPECT_EQ(b.report.TemplateName(), "Report/I3.fr3");
    const QMap<QString, QString> m = b.Memos();
    // The skid page repeats the main size text.
    EXPECT_EQ(m.value("MemoSizeB"), m.value("MemoSize"));
    EXPECT_EQ(m.value("MemoExL"), "1 440");
    EXPECT_EQ(m.value("MemoExH"), "225");
    EXPECT_EQ(m.value("MemoFaceFrameD"), "50");
    EXPECT_EQ(m.value("MemoF_LInWithB"), "1 300");
    EXPECT_EQ(m.value("MemoNB4"), U("Полозья (внешний брус)"));
    // Skid table row 4 joins depth, width, length and count, with the length grouped as "1 400".
    EXPECT_EQ(m.value("MemoDB4") + "|" + m.value("MemoWB4") + "|" + m.value("MemoLB4") + "|" +
                  m.value("MemoCB4"),
              "100|100|1 400|2");
    // The skid parts fill fewer than the 12 template rows, and a row left over is filled empty
    // rather than skipped.
    EXPECT_EQ(m.value("MemoNB7", "<missing>"), "");
    const QStringList add = m.value("MemoP1Add").split('\n');
    // The skid notes hold exactly six lines, with an empty line between the fastener lines and the
    // nail and paint lines.
    ASSERT_EQ(add.size(), 6) << m.value("MemoP1Add").toStdString();
    EXPECT_EQ(add[0], U("Тип доски: Доска транспортной влажности 22%"));
    EXPECT_EQ(add[1], U("Шпилька: М8"));
    EXPECT_EQ(add[2], U("Промежуток между доской настила = 50,00 мм."));
    EXPECT_EQ(add[3], "");
    EXPECT_TRUE(add[4].startsWith(U("Гвозди 3х70, Кол-во: ")));
    EXPECT_TRUE(add[5].startsWith(U("- Окрасить ящик в Красный цвет, S = ")));
}

// Every row the template has room for reaches the sheet; a row beyond it, or rows a full
// record had to drop, are named in a notice right under the table and kept for the window.
TEST(I1PrintSheet, RowsTheSheetHasNoRoomForAreNamedNotDropped) {
    SheetBench b(TBoxType::btI1);
    ASSERT_EQ(b.Calculate(), 0);
    TPrintPartsTable& parts = b.D().DOBOf[0];
    // The table is cleared and then given 13 rows, one more than the 12 the template provides.
    I1::ClrDOB(b.D());
    for (int r = 1; r <= 13; ++r) {
        const QString row = QString::number(r);
        const QString cells[PrintCols] = {"part " + row, "1", "2", "3", row};
        AddPrintRow(parts, cells);
    }
    // The sheet is built again without recalculating, so the hand-filled table is what gets
    // printed.
    ASSERT_TRUE(b.box->ConstructPrint(&b.report, QByteArray()));
    QMap<QString, QString> m = b.Memos();
    EXPECT_EQ(m.value("MemoP12"), "part 12");
    EXPECT_EQ(m.value("MemoC12"), "12");
    const QString notice = U("ВНИМАНИЕ! Не вошли в таблицу деталей: part 13 1 x 2 x 3, 13 шт.");
    // The notice heads the extras memo and is followed by a newline, ahead of the usual first
    // line.
    EXPECT_TRUE(m.value("MemoAdv").startsWith(notice + "\nТип доски: "))
        << m.value("MemoAdv").toStdString();
    // The same notice is kept in LeftOut, so it can still be shown outside the sheet.
    EXPECT_EQ(b.report.LeftOut(), QStringList{notice});

    // A table that had to drop rows says so too, although the template has room for all it kept.
    for (int r = 14; r <= 16; ++r) {
        const QString cells[PrintCols] = {"part", "1", "2", "3", "1"};
        AddPrintRow(parts, cells);
    }
    ASSERT_TRUE(b.box->ConstructPrint(&b.report, QByteArray()));
    ASSERT_EQ(b.report.LeftOut().size(), 1);
    EXPECT_TRUE(b.report.LeftOut()[0].contains(U("В записи ящика не хватило места")))
        << b.report.LeftOut()[0].toStdString();

    // Where every row has room, nothing is noted.
    I1::ClrDOB(b.D());
    const QString cells[PrintCols] = {"part", "1", "2", "3", "1"};
    AddPrintRow(parts, cells);
    ASSERT_TRUE(b.box->ConstructPrint(&b.report, QByteArray()));
    EXPECT_TRUE(b.report.LeftOut().isEmpty());
    EXPECT_TRUE(b.Memos().value("MemoAdv").startsWith(U("Тип доски: ")));
}

// One layering case: the design options to set and the overlays expected after the base in each
// view.
struct LayerCase {
    TBoxType type;
    bool belts, loader, handles, wooden, tape, sideBraces, faceBraces;
    int sideKind, faceKind;
    QStringList side;
    QStringList front;
};

TEST(I1PrintSheet, PicturesAreLayeredInOrder) {
    const LayerCase cases[] = {
        {TBoxType::btI1,
         true,
         true,
         true,
         true,
         true,
         true,
         true,
         0,
         1,
         {"Main.png", "SzHand.png", "Belts.png", "Loader.png", "Side1.png", "Tape.png", "Cut.png"},
         {"F_Main.png", "F_Belts.png", "F_Loader.png", "F_SzBeltsLd.png", "F_Side2.png",
          "F_Hand.png", "F_SzIn.png"}},
        // Bought handles are not wooden handles; no fork-lift elements: the belt sizes alone.
        {TBoxType::btI2,
         true,
         false,
         true,
         false,
         false,
         false,
         true,
         0,
         0,
         {"MainWS.png", "SzWS.png", "Sz.png", "Belts.png", "Cut.png"},
         {"F_MainWS.png", "F_Belts.png", "F_SzBelts.png", "F_Side1.png", "F_SzIn.png"}},
        // Without belts neither the bracing nor the fork-lift elements are drawn; the handle
        // kind alone does not make wooden handles.
        {TBoxType::btI1,
         false,
         true,
         false,
         true,
         true,
         true,
         true,
         1,
         1,
         {"Main.png", "Sz.png", "Tape.png", "Cut.png"},
         {"F_Main.png", "F_Sz.png", "F_SzIn.png"}},
        {TBoxType::btI4,
         true,
         false,
         true,
         true,
         false,
         true,
         false,
         1,
         0,
         {"MainWS.png", "TimberM.png", "BottomBM.png", "SzWS.png", "SzHand.png", "Belts.png",
          "Side2.png", "CutEx.png"},
         {"F_MainWS.png", "TimberF.png", "BottomBF.png", "F_Belts.png", "F_SzBelts.png",
          "F_Hand.png", "F_SzIn.png"}},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.side.join(' ').toStdString());
        SheetBench b(c.type);
        I1::TMinBoxData& d = b.D();
        d.AddBelts = c.belts;
        d.AddLoader = c.loader;
        d.AddHandls = c.handles;
        d.BrdHandls = c.wooden;
        d.AddTape = c.tape;
        d.AddSSide = c.sideBraces;
        d.AddSFace = c.faceBraces;
        d.SSideType = c.sideKind;
        d.SFaceType = c.faceKind;
        ASSERT_TRUE(b.Print());
        // I-4 takes its pictures from the shared runner folder.
        const char* folder = c.type == TBoxType::btI4 ? "Report/I-34" : "Report/I-1";
        const QString base = QString::fromLatin1(folder) + "/Front.bmp";
        // The base image always comes first, followed by the overlays in drawing order.
        EXPECT_EQ(b.Picture("PictureSide"), QStringList{base} + InFolder(folder, c.side));
        EXPECT_EQ(b.Picture("PictureFront"), QStringList{base} + InFolder(folder, c.front));
        QStringList pictures;
        for (const auto& [name, files] : b.report.FilledPictures())
            pictures << name;
        // The skid page adds its two pictures after the main views, but only for the runner type.
        EXPECT_EQ(pictures,
                  c.type == TBoxType::btI4
                      ? QStringList({"PictureSide", "PictureFront", "Picture1", "Picture2"})
                      : QStringList({"PictureSide", "PictureFront"}));
    }
}

TEST(I1Preview, ViewsAreLayeredInOrderAndDrawnSideAboveEnd) {
    // The side view's top layer is painted blue and the end view's top layer green, so each view's
    // centre pixel shows which layer was drawn last.
    SheetBench b(TBoxType::btI3);
    // The last layer of each view decides its colour: the side ends with the cut, the end view
    // with the wooden handles.
    b.WritePicture("Report/I-34/MainPr.png", Qt::red);
    b.WritePicture("Report/I-34/CutEx.png", Qt::blue);
    b.WritePicture("Report/I-34/F_Main.png", Qt::red);
    b.WritePicture("Report/I-34/F_Hand.png", Qt::green);
    I1::TMinBoxData& d = b.D();
    d.AddTape = false;
    ASSERT_EQ(b.Calculate(), 0);
    const QImage& image = b.box->PreviewImage;
    // The two 366 x 366 views are stacked vertically: the side view on top, the end view below.
    ASSERT_EQ(image.size(), QSize(366, 732));
    // An opaque overlay pixel keeps 254/256 of its colour over the white below.
    EXPECT_EQ(image.pixel(183, 183), qRgb(0, 0, 253));
    // The centre of the lower half is the end view, which takes the green of the handle layer.
    EXPECT_EQ(image.pixel(183, 366 + 183), qRgb(0, 253, 0));
    // The page rules clear the fork-lift elements of a box on runners.
    EXPECT_EQ(
        b.box->PreviewFiles,
        QList<QStringList>(
            {InFolder("Report/I-34", {"Front.bmp", "MainPr.png", "TimberM.png", "BottomBM.png",
                                      "SzHandPr.png", "BeltsPr.png", "Side1.png", "CutEx.png"}),
             InFolder("Report/I-34", {"Front.bmp", "F_Main.png", "TimberF.png", "BottomBF.png",
                                      "F_Belts.png", "F_Side1.png", "F_Hand.png"})}));
}

// Side braces of kind 1 and no face braces change both layer lists. Both lists come from the I-1
// folder because I-2 sits on a board bottom.
TEST(I1Preview, PreviewOfABoxOnABoardBottom) {
    SheetBench b(TBoxType::btI2);
    I1::TMinBoxData& d = b.D();
    d.SSideType = 1;
    d.AddSFace = false;
    ASSERT_EQ(b.Calculate(), 0);
    EXPECT_EQ(
        b.box->PreviewFiles,
        QList<QStringList>(
            {InFolder("Report/I-1", {"Front.bmp", "MainPrWS.png", "SzHandPr.png", "BeltsPr.png",
                                     "Loader.png", "Side2.png", "Tape.png", "Cut.png"}),
             InFolder("Report/I-1", {"Front.bmp", "F_MainWS.png", "F_Belts.png", "F_Loader.png",
                                     "F_Hand.png"})}));
}

// With no base image, each view reports its own error. The preview keeps its full size and both
// file lists are still recorded.
TEST(I1Preview, AMissingBaseIsReportedAndTheOtherViewStillDrawn) {
    I1Bench b(TBoxType::btI1); // no pictures at all
    MessageCapture messages;
    ASSERT_EQ(b.Calculate(), 0);
    EXPECT_EQ(messages.texts, QStringList({U("Ошибка в рисовании боковой части ящика"),
                                           U("Ошибка в рисовании тыльной части ящика")}));
    EXPECT_EQ(b.box->PreviewImage.size(), QSize(366, 732));
    EXPECT_EQ(b.box->PreviewFiles.size(), 2);
}

TEST(I1PrintSheet, RefusalsAndFailures) {
    {
        SCOPED_TRACE("not calculated: no sheet and nothing said");
        SheetBench b(TBoxType::btI1);
        MessageCapture messages;
        // An uncalculated box is refused without any message, and nothing is filled.
        EXPECT_FALSE(b.box->ConstructPrint(&b.report, QByteArray()));
        EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_TRUE(b.report.FilledMemos().isEmpty());
    }
    {
        SCOPED_TRACE("missing template");
        SheetBench b(TBoxType::btI3);
        ASSERT_EQ(b.Calculate(), 0);
        QFile::remove(b.ctx.AppPath + "Report/I3.fr3");
        MessageCapture messages;
        EXPECT_FALSE(b.box->ConstructPrint(&b.report, QByteArray()));
        // The missing template gives a single message with a title as well as its text.
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].title, U("Ошибка"));
        EXPECT_EQ(messages.texts[0], U("Не смог обнаружить файл шаблона печати \"Report/I3.fr3\""));
    }
    {
        SCOPED_TRACE("a catalog row gone since the calculation");
        SheetBench b(TBoxType::btI1);
        ASSERT_EQ(b.Calculate(), 0);
        // The catalog id is changed after calculation to one the catalog does not hold. Printing
        // is then refused as a bad or damaged record.
        b.D().PoloskaTypeCID = 999;
        MessageCapture messages;
        EXPECT_FALSE(b.box->ConstructPrint(&b.report, QByteArray()));
        EXPECT_EQ(messages.texts,
                  QStringList{U("Ящик рассчитан неверно или его запись повреждена")});
    }
    {
        SCOPED_TRACE("the skid sheet cannot be drawn; the main views only complain");
        SheetBench b(TBoxType::btI3);
        ASSERT_EQ(b.Calculate(), 0);
        // Removing the runner base breaks both main views and the skid sheet. Only the skid
        // failure makes ConstructPrint return false.
        QFile::remove(b.ctx.AppPath + "Report/I-34/Front.bmp");
        MessageCapture messages;
        EXPECT_FALSE(b.box->ConstructPrint(&b.report, QByteArray()));
        ASSERT_EQ(messages.texts.size(), 3);
        EXPECT_EQ(messages.texts[0], U("Ошибка в рисовании боковой части ящика"));
        EXPECT_EQ(messages.texts[1], U("Ошибка в рисовании тыльной части ящика"));
        // The third message names the failing sheet and continues on the following lines.
        EXPECT_TRUE(messages.texts[2].startsWith(U("Ошибка в рисовании листа [00]\n")))
            << messages.texts[2].toStdString();
    }
    {
        SCOPED_TRACE("main views without their base still give a sheet");
        SheetBench b(TBoxType::btI1);
        ASSERT_EQ(b.Calculate(), 0);
        QFile::remove(b.ctx.AppPath + "Report/I-1/Front.bmp");
        MessageCapture messages;
        // If only the main views fail, the sheet is still built, with one message per view.
        EXPECT_TRUE(b.box->ConstructPrint(&b.report, QByteArray()));
        EXPECT_EQ(messages.texts.size(), 2);
    }
}

TEST(I1PrintSheet, AStoredRecordPrintsWithoutTouchingTheDesign) {
    SheetBench stored(TBoxType::btI2);
    stored.D().Costumer = U("Архивный заказчик");
    stored.D().BoxL = 2.0L;
    ASSERT_EQ(stored.Calculate(), 0);
    const QByteArray blob = stored.box->FGetData();

    SheetBench b(TBoxType::btI1);
    ASSERT_EQ(b.Calculate(), 0);
    const QByteArray before = b.box->FGetData();
    // The stored I-2 record is printed in place of the box's own I-1 record, and the box's record
    // bytes must not change.
    ASSERT_TRUE(b.box->ConstructPrint(&b.report, blob));
    const QMap<QString, QString> m = b.Memos();
    EXPECT_EQ(m.value("MemoName"), U("Архивный заказчик"));
    EXPECT_EQ(m.value("MemoInLen"), "2 000");
    // The gap memo shows 50 because the stored record is slatted, even though the printing box is
    // not.
    EXPECT_EQ(m.value("MemoSzWS"), "50") << "the stored record's own type";
    EXPECT_EQ(b.box->FGetData(), before);

    // A stored record that was never calculated gives no sheet.
    stored.D().Calculated = false;
    EXPECT_FALSE(b.box->ConstructPrint(&b.report, stored.box->FGetData()));
}

TEST(I1NamingMask, BoxesOnRunnersNeverSayFeet) {
    for (TBoxType type : {TBoxType::btI3, TBoxType::btI4}) {
        I1Bench b(type);
        b.D().AddLoader = true;
        // Runner types give an empty string for this naming tag even with the fork-lift option on.
        // A board-bottom type fills it with the word.
        EXPECT_EQ(b.box->GetInfo("%НОЖКИ"), "");
    }
    I1Bench b(TBoxType::btI2);
    b.D().AddLoader = true;
    EXPECT_EQ(b.box->GetInfo("%НОЖКИ"), U("ножки"));
}

} // namespace
