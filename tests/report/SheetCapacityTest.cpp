// The shipped sheet templates hold what the families write into them: for a design of each
// box type with every option on, a long customer name and a note of three lines, every memo
// of the sheet shows all its lines (the lists of additional work at their own size, the
// customer's name on two lines in a smaller type), and every part the record keeps for the sheet
// is in its tables.
#include "report/TReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString LongName = QString::fromUtf8(
    "ООО «Северная лесопильная и тарная компания имени Константина Константиновича Белозерского»");
const QString Note =
    QString::fromUtf8("Маркировка: «Осторожно, хрупкое!», «Верх», «Беречь от влаги».\n"
                      "Доски строгать с четырёх сторон, торцы окрасить.\n"
                      "Упаковать до 15 числа, отгрузка самовывозом со склада заказчика.");

const QStringList BoardBoxOptions = {
    "AddBelts=1", "AddGlassine=1", "AddTape=1",    "AddLoader=1",    "AddColor=1",  "AddLock=1",
    "AddHinge=1", "AddHandls=1",   "AddBlind=1",   "AddLogements=1", "AddBox=1",    "AddSSide=1",
    "AddSFace=1", "Lock_Cnt=12",   "Hinge_Cnt=16", "Blind_Cnt=10",   "BoxCnt=12500"};
const QStringList FramedBoxOptions = {
    "AddBelts=1",     "AddBeltType=1", "BeltsCnt=3",   "AddGlassine=1", "AddTape=1",
    "AddLoader=1",    "AddColor=1",    "AddLock=1",    "AddHinge=1",    "AddHandls=1",
    "AddLogements=1", "Lock_Cnt=12",   "Hinge_Cnt=16", "BoxCnt=12500"};
const QStringList PanelBoxOptions = {"AddGlassineBottom=1", "AddGlassineTop=1", "AddGlassineFace=1",
                                     "AddGlassineSide=1",   "AddColor=1",       "AddLogements=1",
                                     "AddHorzBeltsF=1",     "AddVertBeltsF=1",  "AddHorzBeltsS=1",
                                     "AddVertBeltsS=1",     "SpanSize=0.02",    "BoxCnt=12500"};

struct Design {
    const char* bid;
    QStringList options;
    QStringList notes; // the record's note fields
    bool woodenHandles = false;
};

// Test listings name the case by its box type, not by the bytes of the record.
void PrintTo(const Design& c, std::ostream* out) {
    *out << c.bid;
}

const Design Designs[] = {
    {"I-1", BoardBoxOptions, {"Comments"}, true},
    {"I-2", BoardBoxOptions, {"Comments"}, true},
    {"I-3", BoardBoxOptions, {"Comments"}, true},
    {"I-4", BoardBoxOptions, {"Comments"}, true},
    {"II-1", FramedBoxOptions, {"Comments"}, true},
    {"III", FramedBoxOptions, {"Comments"}, true},
    {"IV", FramedBoxOptions, {"Comments"}, true},
    {"VI", FramedBoxOptions, {"Comments"}, true},
    {"VIII-1", PanelBoxOptions, {"CommentsB", "CommentsT", "CommentsF", "CommentsS"}},
    {"VIII-2",
     PanelBoxOptions + QStringList{"StrengType=2", "BeltsFC=12", "BeltsSC=12"},
     {"CommentsB", "CommentsT", "CommentsF", "CommentsS"}},
    {"VII-1", PanelBoxOptions, {"CommentsB", "CommentsT", "CommentsF", "CommentsS"}},
};

// drevar-calc's JSON object for the design, with the shipped templates.
QJsonObject CalcOf(const Design& design) {
    QStringList args = {"--type", QString::fromLatin1(design.bid), "--json", "--set",
                        "Costumer=" + LongName};
    for (const QString& option : design.options)
        args << "--set" << option;
    for (const QString& note : design.notes)
        args << "--set" << note + "=" + Note;
    QProcess calc;
    calc.start(QStringLiteral(DREVAR_APP_DIR "/drevar-calc"), args);
    EXPECT_TRUE(calc.waitForFinished(60000));
    EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
    const QJsonObject json = QJsonDocument::fromJson(calc.readAllStandardOutput()).object();
    EXPECT_TRUE(json.value("ok").toBool()) << json.value("error").toString().toStdString();
    return json;
}

QJsonObject SheetOf(const Design& design) {
    return CalcOf(design).value("sheet").toObject();
}

// The part names of the record's print tables (the rows a calculation wrote).
QStringList RecordPartNames(const QJsonObject& record) {
    QStringList names;
    auto addRows = [&](const QJsonArray& cells, int nextRow) {
        for (int r = 0; r + 1 < nextRow && r < cells.size(); ++r)
            names << cells.at(r).toArray().at(0).toString();
    };
    for (const QJsonValue& table : record.value("DOBOf").toArray())
        addRows(table.toObject().value("Cells").toArray(),
                table.toObject().value("NextRow").toInt());
    if (record.contains("DOB"))
        addRows(record.value("DOB").toArray(), record.value("DOBInd").toInt());
    return names;
}

bool IsNameMemo(const QString& memo) {
    return memo.startsWith(QLatin1String("Memo")) && memo.contains(QLatin1String("Name"));
}

class SheetCapacityTest : public ::testing::TestWithParam<Design> {};

TEST_P(SheetCapacityTest, EveryMemoOfAnAllOptionsDesignShowsAllItsLines) {
    const QJsonObject sheet = SheetOf(GetParam());
    ASSERT_FALSE(sheet.isEmpty());
    TReport report;
    QString error;
    ASSERT_TRUE(
        report.Load(QStringLiteral(DREVAR_APP_DIR), sheet.value("template").toString(), &error))
        << error.toStdString();
    const QJsonObject memos = sheet.value("memos").toObject();
    int notesSeen = 0;
    for (auto it = memos.begin(); it != memos.end(); ++it) {
        const QString text = it.value().toString();
        ASSERT_TRUE(report.SetMemoText(it.key(), text)) << it.key().toStdString();
        notesSeen += text.contains(Note);
        if (IsNameMemo(it.key()) && text == LongName) {
            // Ten points made smaller, but no further than 6 points (half would cut it).
            EXPECT_GE(report.MemoWrittenSizePt(it.key()), 6.0) << it.key().toStdString();
            continue;
        }
        EXPECT_TRUE(report.MemoTextFits(it.key()))
            << it.key().toStdString() << ": " << text.count('\n') + 1 << " lines\n"
            << text.toStdString();
    }
    EXPECT_EQ(notesSeen, GetParam().notes.size());
}

// Every part the record keeps for the sheet reaches the sheet's tables, the wooden handles
// included, and nothing is reported as left out.
TEST_P(SheetCapacityTest, EveryPartOfTheRecordIsOnTheSheet) {
    const QJsonObject json = CalcOf(GetParam());
    const QStringList parts = RecordPartNames(json.value("record").toObject());
    ASSERT_FALSE(parts.isEmpty());
    QStringList shown;
    const QJsonObject memos = json.value("sheet").toObject().value("memos").toObject();
    for (auto it = memos.begin(); it != memos.end(); ++it)
        shown << it.value().toString();
    for (const QString& part : parts)
        EXPECT_TRUE(shown.contains(part)) << part.toStdString();
    if (GetParam().woodenHandles) {
        EXPECT_TRUE(parts.contains(QString::fromUtf8("Деревянная ручка")));
    }
    for (const QJsonValue& warning : json.value("warnings").toArray())
        EXPECT_FALSE(warning.toString().contains(QString::fromUtf8("ВНИМАНИЕ")))
            << warning.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllTypes, SheetCapacityTest, ::testing::ValuesIn(Designs),
                         [](const ::testing::TestParamInfo<Design>& info) {
                             QString name = QString::fromLatin1(info.param.bid);
                             name.replace('-', '_');
                             return name.toStdString();
                         });

} // namespace
