// The four shipped sheet templates: each loads and holds every memo and picture a box family
// fills in, and their memos neither leave the page nor lie over one another.
#include "report/TReport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRectF>
#include <QXmlStreamReader>

namespace {

// Templates are looked up under the program folder given by the build macro; Load takes it with
// the relative path, and MemosByPage joins the two with a slash.
QString AppDir() {
    return QStringLiteral(DREVAR_APP_DIR);
}

// Each prefix gets the suffixes 1 to 11, prefix by prefix: {"MemoP", "MemoL"} gives MemoP1 …
// MemoP11, then MemoL1 … MemoL11.
QStringList Numbered(const QStringList& prefixes) {
    QStringList names;
    for (const QString& p : prefixes)
        for (int i = 1; i <= 11; ++i)
            names << p + QString::number(i);
    return names;
}

const QStringList BoxHeader = {"MemoName", "MemoSize", "MemoCount", "MemoM3"};
const QStringList BoxDims = {"MemoLen",   "MemoInLen", "MemoBeltsLen", "MemoF_WEx",
                             "MemoF_HEx", "MemoF_WIn", "MemoF_HIn"};
// Five prefixes times eleven rows make 55 table memos.
const QStringList BoxTable = Numbered({"MemoP", "MemoL", "MemoW", "MemoS", "MemoC"});
// Ten single memos for the skids plus five more numbered columns of eleven each.
const QStringList SkidMemos =
    QStringList{"MemoNameB", "MemoSizeB", "MemoCountB",     "MemoM3B",        "MemoExL",
                "MemoExW",   "MemoExH",   "MemoFaceFrameD", "MemoF_LInWithB", "MemoP1Add"} +
    Numbered({"MemoNB", "MemoDB", "MemoWB", "MemoLB", "MemoCB"});

// The four-page panel template: the box header and table, then a name, size, count and volume memo
// for each of the Face, Top and Side sheets (such as MemoFaceName), their dimensions, and three
// more tables numbered 2 to 4 (MemoP2P1 … MemoP4C11).
QStringList PanelBoxMemos() {
    QStringList m = BoxHeader + BoxTable;
    for (const QString& sheet : QStringList{"Face", "Top", "Side"})
        for (const QString& what : QStringList{"Name", "Size", "Count", "M3"})
            m << "Memo" + sheet + what;
    m << QStringList{
        "MemoExL",   "MemoExW",   "MemoExH",     "MemoFaceFrameD", "MemoF_LInWithB", "MemoTwEx",
        "MemoTlEx",  "MemoTwIn",  "MemoTlIn",    "MemoTopD",       "MemoFIw",        "MemoFOw",
        "MemoFIh",   "MemoFOh",   "MemoFIBelth", "MemoFOBelth",    "MemoFd",         "MemoSIw",
        "MemoSOw",   "MemoSIh",   "MemoSOh",     "MemoSIBelth",    "MemoSOBelth",    "MemoSd",
        "MemoP1Add", "MemoP2Add", "MemoP3Add",   "MemoP4Add"};
    for (const QString& t : QStringList{"2", "3", "4"})
        m << Numbered({"MemoP" + t + "P", "MemoP" + t + "D", "MemoP" + t + "W", "MemoP" + t + "L",
                       "MemoP" + t + "C"});
    return m;
}

// One shipped template: its path under the program folder, how many pages it must have, and the
// memo and picture names that must be present in it.
struct SheetNames {
    const char* file;
    int pages;
    QStringList memos;
    QStringList pictures;
};

// Test listings name the sheet by its file, not by the bytes of the record.
void PrintTo(const SheetNames& sheet, std::ostream* out) {
    *out << sheet.file;
}

// I3 asks for all of I1's memos plus the skid ones over two pages; I2 asks for I1's memos without
// MemoSzWS.
const SheetNames Sheets[] = {
    {"Report/I1.fr3",
     1,
     BoxHeader + BoxDims + BoxTable + QStringList{"MemoSzWS", "MemoAdv"},
     {"PictureSide", "PictureFront"}},
    {"Report/I3.fr3",
     2,
     BoxHeader + BoxDims + BoxTable + QStringList{"MemoSzWS", "MemoAdv"} + SkidMemos,
     {"PictureSide", "PictureFront", "Picture1", "Picture2"}},
    {"Report/I2.fr3",
     1,
     BoxHeader + BoxDims + BoxTable + QStringList{"MemoAdv"},
     {"PictureSide", "PictureFront"}},
    {"Report/I4.fr3",
     4,
     PanelBoxMemos(),
     {"PictureSide", "PictureFront", "PictureT1", "PictureT2", "PictureFO", "PictureFI",
      "PictureSO", "PictureSI"}},
};

class SheetTemplatesTest : public ::testing::TestWithParam<SheetNames> {};

TEST_P(SheetTemplatesTest, LoadsWithEveryObjectTheFamilyFills) {
    TReport report;
    QString error;
    // A template that fails to load stops this test here, and the loader's error text is printed
    // with the failure.
    ASSERT_TRUE(report.Load(AppDir(), QString::fromLatin1(GetParam().file), &error))
        << qPrintable(error);
    EXPECT_EQ(report.PageCount(), GetParam().pages);
    // Every page must be A4 portrait, in millimetres.
    for (int page = 0; page < report.PageCount(); ++page)
        EXPECT_EQ(report.PageSizeMm(page), QSizeF(210, 297));
    for (const QString& memo : GetParam().memos)
        EXPECT_TRUE(report.HasMemo(memo)) << qPrintable(memo);
    for (const QString& picture : GetParam().pictures)
        EXPECT_TRUE(report.HasPicture(picture)) << qPrintable(picture);
}

struct Placed {
    QString name;
    QRectF rect;
};

// The memos of each page as the template places them (millimetres).
QList<QList<Placed>> MemosByPage(const QString& path) {
    QFile file(path);
    QList<QList<Placed>> pages;
    // An unreadable file gives no pages, so the page-count check in the test fails rather than
    // passing vacuously.
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    QXmlStreamReader xml(&file);
    // readNextStartElement returns false at an end element, and the !atEnd() half keeps the walk
    // going past it, so the whole document is read in order; a parse error makes atEnd() true and
    // ends the loop.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page"))
            pages.append(QList<Placed>());
        // Memos are credited to the latest page met; any memo before the first page is dropped.
        if (xml.name() == QLatin1String("memo") && !pages.isEmpty()) {
            const auto a = xml.attributes();
            pages.last().append({a.value("name").toString(),
                                 QRectF(a.value("x").toDouble(), a.value("y").toDouble(),
                                        a.value("w").toDouble(), a.value("h").toDouble())});
        }
    }
    return pages;
}

TEST_P(SheetTemplatesTest, MemosStayOnThePageAndApart) {
    const QList<QList<Placed>> pages =
        MemosByPage(AppDir() + QLatin1Char('/') + QString::fromLatin1(GetParam().file));
    ASSERT_EQ(pages.size(), GetParam().pages);
    // The A4 sheet in the templates' millimetre coordinates, with its origin at the top-left
    // corner.
    const QRectF sheet(0, 0, 210, 297);
    for (const QList<Placed>& memos : pages) {
        ASSERT_FALSE(memos.isEmpty());
        for (int i = 0; i < memos.size(); ++i) {
            EXPECT_TRUE(sheet.contains(memos[i].rect)) << qPrintable(memos[i].name);
            // Each pair of memos on a page is compared once, with j starting after i.
            for (int j = i + 1; j < memos.size(); ++j)
                EXPECT_FALSE(memos[i].rect.intersects(memos[j].rect))
                    << qPrintable(memos[i].name + " over " + memos[j].name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SheetTemplatesTest, ::testing::ValuesIn(Sheets),
                         [](const ::testing::TestParamInfo<SheetNames>& info) {
                             // Characters 7 and 8 of "Report/I1.fr3" are "I1", which names the
                             // test instance.
                             return QString::fromLatin1(info.param.file).mid(7, 2).toStdString();
                         });

} // namespace
