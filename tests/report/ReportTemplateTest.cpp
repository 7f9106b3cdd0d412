// The template loader and the named objects of a sheet: what a template declares, what is
// refused and why, and how filled-in texts and pictures are recorded.
#include "TestSupport.h"
#include "report/TReport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Besides the named memos and picture, this template holds an unknown <meta> and <group>, a fixed
// text, a line and a frame. Several tests below share it.
const QByteArray TwoPages = R"(<?xml version="1.0" encoding="UTF-8"?>
<report version="1">
  <meta author="nobody"/>
  <page width="210" height="297">
    <memo name="MemoName" x="20" y="10" w="80" h="6" size="10" bold="1" colour="red"
          align="left" valign="center" wrap="1" rotate="0" border="0.3"/>
    <text x="20" y="4" w="80" h="5" size="8" align="center">Заказчик</text>
    <picture name="PictureSide" x="10" y="40" w="120" h="120" border="0"/>
    <group><memo name="Nested" x="0" y="0" w="5" h="5"/></group>
    <line x1="10" y1="30" x2="200" y2="30" width="0.5"/>
    <frame x="5" y="5" w="200" h="287" width="0.7"/>
  </page>
  <page width="297" height="210">
    <memo name="MemoSkids" x="10" y="10" w="100" h="20" rotate="90"/>
  </page>
</report>
)";

TEST(ReportTemplateTest, LoadsPagesAndNamedObjectsAndSkipsWhatItDoesNotKnow) {
    TReport report;
    QString error;
    // The template name is given with a backslash and is stored with forward slashes.
    ASSERT_TRUE(report.LoadFromData(TwoPages, QStringLiteral("Report\\I3.fr3"), &error))
        << error.toStdString();
    EXPECT_TRUE(report.IsLoaded());
    EXPECT_EQ(report.TemplateName().toStdString(), "Report/I3.fr3");
    EXPECT_EQ(report.PageCount(), 2);
    EXPECT_EQ(report.PageSizeMm(0), QSizeF(210, 297));
    EXPECT_EQ(report.PageSizeMm(1), QSizeF(297, 210));
    // A page index past the last gives an empty size rather than failing.
    EXPECT_EQ(report.PageSizeMm(2), QSizeF());
    EXPECT_TRUE(report.HasMemo(QStringLiteral("MemoName")));
    EXPECT_TRUE(report.HasMemo(QStringLiteral("MemoSkids")));
    EXPECT_TRUE(report.HasPicture(QStringLiteral("PictureSide")));
    // A name belongs to one kind of object; fixed texts and children of unknown elements have
    // none that can be found.
    EXPECT_FALSE(report.HasPicture(QStringLiteral("MemoName")));
    EXPECT_FALSE(report.HasMemo(QStringLiteral("PictureSide")));
    // Nested sits inside the unknown <group> and is skipped with it. The fixed text's contents,
    // checked next, do not act as a name.
    EXPECT_FALSE(report.HasMemo(QStringLiteral("Nested")));
    EXPECT_FALSE(report.HasMemo(QStringLiteral("Заказчик")));
}

// One malformed template and a fragment that its refusal reason must contain.
struct Refusal {
    const char* what;
    const char* xml;
    const char* reason; // a part of the reason given
};

// Names the case in gtest's output instead of printing the struct's bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.what;
}

class ReportTemplateRefusalTest : public ::testing::TestWithParam<Refusal> {};

// A valid template is loaded and a memo filled first. The test therefore also proves that a failed
// load discards all earlier state rather than keeping it.
TEST_P(ReportTemplateRefusalTest, IsRefusedWithAReasonAndLeavesNothingLoaded) {
    TReport report;
    ASSERT_TRUE(report.LoadFromData(TwoPages, QStringLiteral("Report/I1.fr3")));
    ASSERT_TRUE(report.SetMemoText(QStringLiteral("MemoName"), QStringLiteral("x")));
    QString error;
    EXPECT_FALSE(report.LoadFromData(GetParam().xml, QStringLiteral("Report/Bad.fr3"), &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().reason))) << error.toStdString();
    // Every reason starts with the template name, then the line where the problem was found.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Report/Bad.fr3, line "))) << error.toStdString();
    EXPECT_FALSE(report.IsLoaded());
    EXPECT_EQ(report.PageCount(), 0);
    EXPECT_FALSE(report.HasMemo(QStringLiteral("MemoName")));
    EXPECT_TRUE(report.FilledMemos().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ReportTemplateRefusalTest,
    ::testing::Values(
        Refusal{"EmptyFile", "", "Premature end of document"},
        Refusal{"NotXml", "Заказчик: Иванов", "Start tag expected"},
        Refusal{"Unclosed", "<report><page><memo name=\"A\"/></report>", "line 1: Opening and"},
        Refusal{"WrongRoot", "<sheet><page/></sheet>", "not <report>"},
        Refusal{"EmptyReport", "<report/>", "no <page>"},
        Refusal{"NoPages", "<report><meta/><pages/></report>", "no <page>"},
        Refusal{"LaterVersion", "<report version=\"2\"><page/></report>", "version \"2\""},
        Refusal{"DuplicateMemo",
                "<report><page>\n<memo name=\"A\"/>\n</page><page>\n<memo name=\"A\"/></page>"
                "</report>",
                "line 4: the name \"A\" is used again (first on line 2)"},
        Refusal{"MemoAndPictureShareAName",
                "<report><page><memo name=\"A\"/><picture name=\"A\"/></page></report>",
                "\"A\" is used again"},
        Refusal{"MemoWithoutName", "<report><page><memo x=\"1\"/></page></report>",
                "<memo> has no name"},
        Refusal{"PictureWithBlankName", "<report><page><picture name=\" \"/></page></report>",
                "<picture> has no name"},
        Refusal{"NotANumber", "<report><page><text x=\"1,5\"/></page></report>",
                "x of <text> is not a number: \"1,5\""},
        Refusal{"NegativeWidth", "<report><page><frame w=\"-3\"/></page></report>",
                "w of <frame> is -3, outside"},
        Refusal{"PageTooLarge", "<report><page width=\"100000\"/></report>", "width of <page>"},
        Refusal{"ZeroPage", "<report><page height=\"0\"/></report>", "height of <page>"},
        Refusal{"Rotate45", "<report><page><memo name=\"A\" rotate=\"45\"/></page></report>",
                "rotate of <memo> must be 0 or 90"},
        Refusal{"UnknownAlignment",
                "<report><page><memo name=\"A\" align=\"justify\"/></page></report>",
                "align of <memo> must be one of left|center|right"},
        Refusal{"FlagNotZeroOrOne", "<report><page><text bold=\"yes\"/></page></report>",
                "bold of <text> must be 0 or 1"},
        Refusal{"GarbageAfterRoot", "<report><page/></report><report/>", "Extra content"}),
    [](const auto& info) { return std::string(info.param.what); });

// Writes the template under Report/ of a scratch program folder, then loads it by the same
// relative name.
TEST(ReportTemplateTest, LoadsTheTemplateFromTheProgramFolderAndNamesAMissingOne) {
    const QString appPath = testsupport::MakeScratchDir(QStringLiteral("report-load"));
    QDir(appPath).mkpath(QStringLiteral("Report"));
    // The scratch path is joined by plain concatenation. It must end with a separator for the file
    // to land in the folder made above.
    QFile file(appPath + QStringLiteral("Report/I1.fr3"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(TwoPages);
    file.close();

    TReport report;
    QString error;
    EXPECT_TRUE(report.Load(appPath, QStringLiteral("Report/I1.fr3"), &error))
        << error.toStdString();
    EXPECT_EQ(report.PageCount(), 2);
    // A missing file fails with its name in the reason. It also unloads the template that was
    // loaded before.
    EXPECT_FALSE(report.Load(appPath, QStringLiteral("Report/I9.fr3"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Report/I9.fr3"))) << error.toStdString();
    EXPECT_FALSE(report.IsLoaded());
}

// Filled memos and pictures are listed in the order they were first filled, each name once. A
// reload or Clear empties both lists.
TEST(ReportTemplateTest, RecordsFilledObjectsInFillingOrderOncePerName) {
    TReport report;
    ASSERT_TRUE(report.LoadFromData(TwoPages, QStringLiteral("Report/I3.fr3")));
    QImage side(4, 2, QImage::Format_RGB32);
    side.fill(Qt::red);
    const QStringList files = {QStringLiteral("Report/I-34/Front.bmp"),
                               QStringLiteral("Report/I-34/Main.png")};

    EXPECT_TRUE(report.SetMemoText(QStringLiteral("MemoSkids"), QStringLiteral("2 шт.")));
    EXPECT_TRUE(report.SetMemoText(QStringLiteral("MemoName"), QStringLiteral("Ящик\nТип I-3")));
    // Names the template lacks, or of the other kind, are refused and not recorded.
    EXPECT_FALSE(report.SetMemoText(QStringLiteral("MemoMissing"), QStringLiteral("x")));
    EXPECT_FALSE(report.SetMemoText(QStringLiteral("PictureSide"), QStringLiteral("x")));
    // SetPicture on a memo name fails, just as SetMemoText on a picture name does.
    EXPECT_FALSE(report.SetPicture(QStringLiteral("MemoName"), side, files));
    EXPECT_TRUE(report.SetPicture(QStringLiteral("PictureSide"), side, files));
    // Filling a memo again changes its text but not its place.
    EXPECT_TRUE(report.SetMemoText(QStringLiteral("MemoSkids"), QStringLiteral("4 шт.")));

    const QList<QPair<QString, QString>> memos = {
        {QStringLiteral("MemoSkids"), QStringLiteral("4 шт.")},
        {QStringLiteral("MemoName"), QStringLiteral("Ящик\nТип I-3")}};
    // MemoSkids stays first although it was filled again last, and it holds the latest text.
    EXPECT_EQ(report.FilledMemos(), memos);
    const QList<QPair<QString, QStringList>> pictures = {{QStringLiteral("PictureSide"), files}};
    EXPECT_EQ(report.FilledPictures(), pictures);
    EXPECT_EQ(report.MemoText(QStringLiteral("MemoSkids")), QStringLiteral("4 шт."));
    // An unknown name reads as a null string rather than an error.
    EXPECT_EQ(report.MemoText(QStringLiteral("MemoMissing")), QString());
    EXPECT_EQ(report.Picture(QStringLiteral("PictureSide")), side);

    // A new template starts empty.
    ASSERT_TRUE(report.LoadFromData(TwoPages, QStringLiteral("Report/I3.fr3")));
    EXPECT_TRUE(report.FilledMemos().isEmpty());
    EXPECT_TRUE(report.FilledPictures().isEmpty());
    EXPECT_EQ(report.MemoText(QStringLiteral("MemoName")), QString());
    EXPECT_TRUE(report.Picture(QStringLiteral("PictureSide")).isNull());
    // Clear unloads the template: filling then fails and the template name is empty.
    report.Clear();
    EXPECT_FALSE(report.SetMemoText(QStringLiteral("MemoName"), QStringLiteral("x")));
    EXPECT_EQ(report.TemplateName(), QString());
}

} // namespace
