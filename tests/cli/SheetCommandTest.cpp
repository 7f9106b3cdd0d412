// The print sheet on the command line: the "sheet" and "mask" of the JSON object for every
// box type and the description line of the table.
#include "TestSupport.h"

#include "cli/CalcRunner.h"
#include "families/BoxRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A program folder with a one-page template for the I-1 family holding a few of its objects.
QString FolderWithTemplate() {
    const QString app = testsupport::MakeScratchDir(QStringLiteral("clisheet"));
    WriteFile(app + "Report/I1.fr3",
              "<report version=\"1\"><page width=\"210\" height=\"297\">"
              "<memo name=\"MemoName\" x=\"10\" y=\"10\" w=\"100\" h=\"8\"/>"
              "<memo name=\"MemoSize\" x=\"10\" y=\"20\" w=\"100\" h=\"8\"/>"
              "<memo name=\"MemoAdv\" x=\"10\" y=\"30\" w=\"150\" h=\"60\"/>"
              "<picture name=\"PictureFront\" x=\"10\" y=\"100\" w=\"90\" h=\"90\"/>"
              "</page></report>");
    QDir().mkpath(app + "Report/I-1");
    QImage base(6, 6, QImage::Format_RGB32);
    base.fill(Qt::white);
    EXPECT_TRUE(base.save(app + "Report/I-1/Front.bmp"));
    return app;
}

// A program folder whose print sheets and drawings are the built ones, but for one picture
// file of them: cut to its first bytes (damaged), or not there at all.
QString FolderWithBrokenPicture(const QString& file, bool damaged) {
    const QString app = testsupport::MakeScratchDir(QStringLiteral("clibroken"));
    const QDir built(QStringLiteral(DREVAR_APP_DIR));
    QDirIterator it(built.filePath("Report"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = built.relativeFilePath(source);
        QDir().mkpath(QFileInfo(app + relative).absolutePath());
        if (relative != file)
            EXPECT_TRUE(QFile::link(source, app + relative)) << relative.toStdString();
        else if (damaged) {
            QFile original(source);
            EXPECT_TRUE(original.open(QIODevice::ReadOnly));
            WriteFile(app + relative, original.read(60));
        }
    }
    return app;
}

struct SheetRun {
    int code = -1;
    QJsonObject json;
    QString text;
};

SheetRun Calc(const QString& app, const QStringList& args) {
    CalcOptions options;
    QString error;
    EXPECT_TRUE(CalcOptions::Parse(args, options, error)) << error.toStdString();
    QByteArray out;
    SheetRun r;
    r.code = CalcRunner(app).Run(options, out, error);
    r.json = QJsonDocument::fromJson(out).object();
    r.text = QString::fromUtf8(out);
    return r;
}

TEST(SheetCommand, EveryTypeHasItsMaskAndNoSheetWithoutItsTemplate) {
    const QString app = testsupport::MakeScratchDir(QStringLiteral("clisheet"));
    for (const QString& bid : AllBIDs()) {
        SCOPED_TRACE(bid.toStdString());
        const SheetRun r = Calc(app, {"--type", bid, "--json"});
        ASSERT_EQ(r.code, 0);
        ASSERT_TRUE(r.json.contains("sheet"));
        EXPECT_TRUE(r.json.value("sheet").isNull());
        EXPECT_TRUE(r.json.value("mask").toString().startsWith(U("Ящик ГОСТ")))
            << r.text.toStdString();
    }
}

TEST(SheetCommand, TheSheetListsTemplateMemosPicturesAndPreview) {
    const QString app = FolderWithTemplate();
    const SheetRun r = Calc(app, {"--type", "I-1", "--set", "Costumer=Тара", "--json"});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.json.value("mask").toString(),
              U("Ящик ГОСТ 10198 Тип I-1 внутр. габ. 1100x600x560 ручки дер., ножки"));
    const QJsonObject sheet = r.json.value("sheet").toObject();
    EXPECT_EQ(sheet.keys(), QStringList({"memos", "pictures", "preview", "template"}));
    EXPECT_EQ(sheet.value("template").toString(), "Report/I1.fr3");
    const QJsonObject memos = sheet.value("memos").toObject();
    // Only the objects the template holds, with the texts the family wrote.
    EXPECT_EQ(memos.keys(), QStringList({"MemoAdv", "MemoName", "MemoSize"}));
    EXPECT_EQ(memos.value("MemoName").toString(), U("Тара"));
    EXPECT_TRUE(memos.value("MemoAdv").toString().endsWith(U("жалюзи: 1 шт.\n\n")));
    // This template has no parts table: the sheet and the warnings name every part instead.
    const QString notice = memos.value("MemoAdv").toString().section('\n', 0, 0);
    EXPECT_TRUE(notice.startsWith(U("ВНИМАНИЕ! Не вошли в таблицу деталей: Торцевая доска")))
        << notice.toStdString();
    EXPECT_TRUE(notice.endsWith(U("; Деревянная ручка 20 x 100 x 600, 2 шт.")))
        << notice.toStdString();
    const QJsonObject pictures = sheet.value("pictures").toObject();
    EXPECT_EQ(pictures.keys(), QStringList{"PictureFront"});
    const QJsonArray front = pictures.value("PictureFront").toArray();
    ASSERT_FALSE(front.isEmpty());
    EXPECT_EQ(front.first().toString(), "Report/I-1/Front.bmp");
    EXPECT_EQ(front.last().toString(), "Report/I-1/F_SzIn.png");
    // The folder holds no overlay: the warnings name each after the parts.
    QStringList warnings{notice};
    for (qsizetype i = 1; i < front.size(); ++i)
        warnings << U("Не удалось прочитать рисунок \"%1\": на листе печати его нет")
                        .arg(front.at(i).toString());
    EXPECT_EQ(r.json.value("warnings").toVariant().toStringList().join('\n').toStdString(),
              warnings.join('\n').toStdString());
    const QJsonArray preview = sheet.value("preview").toArray();
    QStringList bases;
    for (int i = 0; i < preview.size(); ++i)
        if (preview.at(i).toString() == "Report/I-1/Front.bmp")
            bases << QString::number(i);
    EXPECT_EQ(bases, QStringList({"0", "8"})) << "the side view's 8 files, then the end view";
    EXPECT_EQ(preview.at(1).toString(), "Report/I-1/MainPr.png");
    EXPECT_EQ(preview.at(9).toString(), "Report/I-1/F_Main.png");
}

TEST(SheetCommand, AFailedCalculationHasItsMaskButNoSheet) {
    const SheetRun r = Calc(FolderWithTemplate(), {"--type", "I-1", "--set", "BoxL=0", "--json"});
    EXPECT_EQ(r.code, CalcRunner::CalculationFailed);
    EXPECT_TRUE(r.json.value("sheet").isNull());
    EXPECT_EQ(r.json.value("mask").toString(),
              U("Ящик ГОСТ 10198 Тип I-1 внутр. габ. 0x600x560 ручки дер., ножки"));
}

TEST(SheetCommand, TheTableShowsTheDescriptionUnderTheTitle) {
    const SheetRun r = Calc(testsupport::MakeScratchDir(QStringLiteral("clisheet")),
                            {"--type", "I-3", "--set", "AddHandls=0"});
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.text.section('\n', 0, 1),
              U("Тип I-3\nОписание: Ящик ГОСТ 10198 Тип I-3 внутр. габ. 1100x600x560"));
}

// An overlay that cannot be read leaves its part out of the drawing, but the sheet is still
// built and the warnings name the file; its picture object keeps the files the design asked for.
TEST(SheetCommand, AnUnreadableOverlayIsNamedAmongTheWarnings) {
    const struct {
        const char* bid;
        const char* picture;
        const char* file;
        bool damaged;
    } cases[] = {
        {"I-1", "PictureSide", "Report/I-1/Main.png", true},
        {"I-1", "PictureSide", "Report/I-1/SzHand.png", false},
        {"II-1", "PictureSide", "Report/I-2/Main.png", true},
        {"VIII-1", "PictureSide", "Report/VIII-1/BottomSz1.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bid) + " " + c.file);
        const SheetRun r =
            Calc(FolderWithBrokenPicture(c.file, c.damaged), {"--type", c.bid, "--json"});
        ASSERT_EQ(r.code, 0);
        EXPECT_EQ(r.json.value("warnings").toVariant().toStringList().join('\n').toStdString(),
                  U("Не удалось прочитать рисунок \"%1\": на листе печати его нет")
                      .arg(c.file)
                      .toStdString());
        const QJsonArray files = r.json["sheet"]["pictures"].toObject().value(c.picture).toArray();
        EXPECT_TRUE(files.contains(QString::fromLatin1(c.file)));
    }
}

struct ProcessRun {
    int code = -1;
    QString errors; // standard error
};

// Runs a copy of the calculator without a display.
ProcessRun RunCalculator(const QString& calc, const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.start(calc, args);
    EXPECT_TRUE(process.waitForFinished(60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

// The calculator itself, copied into a program folder with the template: it starts its own
// offscreen application for the files.
TEST(SheetCommand, WritesThePrintSheetToPdfAndJpeg) {
    const QString app = FolderWithTemplate();
    const QString calc = app + "drevar-calc";
    ASSERT_TRUE(QFile::copy(QStringLiteral(DREVAR_APP_DIR "/drevar-calc"), calc));
    auto run = [&](const QStringList& args) { return RunCalculator(calc, args).code; };
    const QString pdf = app + "out/box.pdf";
    const QString jpeg = app + "out/box.jpg";
    QDir().mkpath(app + "out");
    ASSERT_EQ(run({"--type", "I-1", "--set", "Costumer=Тара-Сервис", "--pdf", pdf, "--jpeg", jpeg}),
              0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // The texts stay text: the customer comes back out of the PDF, Cyrillic included.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(U("Тара-Сервис")));
    // The document's title is the box's one-line description, not the template's name.
    const QString mask = Calc(app, {"--type", "I-1", "--set", "Costumer=Тара-Сервис", "--json"})
                             .json["mask"]
                             .toString();
    ASSERT_TRUE(mask.startsWith(U("Ящик ГОСТ 10198 Тип I-1"))) << mask.toStdString();
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(
        infoText.contains(QRegularExpression("Title: +" + QRegularExpression::escape(mask) + "\n")))
        << infoText.toStdString();
    const QImage page(jpeg);
    ASSERT_FALSE(page.isNull());
    // A4 at 300 dots per inch.
    EXPECT_NEAR(page.width(), 2480, 2);
    EXPECT_NEAR(page.height(), 3508, 2);

    // No template for the I-3 family here: nothing to write.
    EXPECT_EQ(run({"--type", "I-3", "--pdf", app + "out/none.pdf"}), CalcRunner::SheetFailed);
    EXPECT_FALSE(QFile::exists(app + "out/none.pdf"));
}

// The PDF of a sheet whose overlay is damaged is written all the same; standard error names
// the file.
TEST(SheetCommand, APdfWithoutAnUnreadableOverlayIsWrittenWithAWarning) {
    const QString app = FolderWithBrokenPicture(QStringLiteral("Report/I-1/Main.png"), true);
    const QString calc = app + "drevar-calc";
    ASSERT_TRUE(QFile::copy(QStringLiteral(DREVAR_APP_DIR "/drevar-calc"), calc));
    const ProcessRun r = RunCalculator(calc, {"--type", "I-1", "--pdf", app + "box.pdf"});
    EXPECT_EQ(r.code, 0) << r.errors.toStdString();
    EXPECT_TRUE(
        r.errors.contains(U("Не удалось прочитать рисунок \"Report/I-1/Main.png\": на листе "
                            "печати его нет\n")))
        << r.errors.toStdString();
    QFile pdf(app + "box.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}
