// Replays the stored-record inputs kept in fuzz/corpus (the default designs, the designs
// at the size limits and every input that once broke a calculation) through the same
// soundness check the fuzz programs apply, and shows that the check catches an unsound
// answer.
#include "RecordFuzzCheck.h"
#include "RecordFuzzRig.h"
#include "TestSupport.h"
#include "model/TBoxData.h"
#include "model/TResultsList.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FuzzCorpusReplayTest : public ::testing::TestWithParam<const char*> {};

// Each kept input is checked as the fuzz program checks it (its type and variant), and its
// record bytes once more for every type of the family in every variant.
TEST_P(FuzzCorpusReplayTest, EveryKeptInputCalculatesSoundlyForEveryTypeOfTheFamily) {
    const QString family = QString::fromLatin1(GetParam());
    const QDir dir(QStringLiteral(DREVAR_SOURCE_DIR "/fuzz/corpus/record_") + family);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no inputs in " << dir.path().toStdString();
    const QStringList bids = FamilyBIDs(family);
    ASSERT_FALSE(bids.isEmpty());
    const QString appPath = testsupport::MakeScratchDir(QStringLiteral("corpus-replay"));
    RecordFuzzRig rig(family, appPath);
    ASSERT_EQ(rig.TypeCount(), bids.size());
    for (const QString& name : files) {
        const QByteArray input = ReadAll(dir.filePath(name));
        EXPECT_EQ(rig.CheckInput(input).toStdString(), "") << name.toStdString();
        for (const QString& bid : bids) {
            EXPECT_EQ(CheckRecordBlob(bid, input.mid(2), appPath).toStdString(), "")
                << name.toStdString() << " as " << bid.toStdString();
        }
    }
    EXPECT_EQ(rig.Tally().inputs, files.size());
    EXPECT_GT(rig.Tally().recalculated, 0) << rig.TallyText().toStdString();
}

// The rig puts a box type back to its default design before every input: the same input
// gives the same record whatever ran before it, and the header picks type and variant.
TEST(RecordFuzzRigTest, AnInputGivesTheSameAnswerWhateverRanBefore) {
    const QString appPath = testsupport::MakeScratchDir(QStringLiteral("rig"));
    RecordFuzzRig rig(QStringLiteral("i1"), appPath);
    ASSERT_EQ(rig.TypeCount(), 4);
    EXPECT_EQ(rig.BID(2).toStdString(), "I-3");
    const QByteArray shortRecord(40, 7); // laid over the default design
    const QByteArray input = RecordFuzzRig::EncodeInput(2, RecordVariant::OverDefault, shortRecord);
    ASSERT_EQ(rig.CheckInput(input).toStdString(), "");
    const QByteArray first = rig.Box(2).RecordBytes();
    EXPECT_EQ(first.mid(6, 8), QByteArray(8, 7)) << "the customer's text is the short record's";
    const int64_t reopenedFirst = rig.Tally().reopened;

    QByteArray wild(rig.RecordSize(2), '\xff');
    ASSERT_EQ(rig.Check(2, RecordVariant::AsStored, wild).toStdString(), "");
    ASSERT_NE(rig.Box(2).RecordBytes(), first);
    ASSERT_EQ(rig.CheckInput(input).toStdString(), "");
    EXPECT_EQ(rig.Box(2).RecordBytes(), first);
    EXPECT_EQ(rig.Tally().inputs, 3);
    EXPECT_EQ(rig.Tally().reopened, reopenedFirst + 2);

    // A short record offered as stored is refused without a calculation.
    ASSERT_EQ(rig.Check(0, RecordVariant::AsStored, shortRecord).toStdString(), "");
    EXPECT_EQ(rig.Tally().reopened, reopenedFirst + 2);
}

INSTANTIATE_TEST_SUITE_P(Families, FuzzCorpusReplayTest, ::testing::Values("i1", "i2", "i4"));

// A box whose outcome the test sets by hand.
class FakeBox : public TBoxData {
public:
    explicit FakeBox(BoxContext& ctx) : TBoxData(ctx) {}
    QString FGetCostumer() const override { return {}; }
    long double FGetW() const override { return 0; }
    long double FGetH() const override { return 0; }
    long double FGetL() const override { return 0; }
    int32_t FGetUID() const override { return 0; }
    int32_t FGetCount() const override { return 1; }
    long double FGetCost() const override { return 0; }
    QDateTime FGetDate() const override { return {}; }
    QByteArray FGetData() const override { return Record; }
    long double FGetWeight() const override { return 0; }
    long double FGetVolume() const override { return 0; }
    bool ReplaceTemplate(int, QString&) const override { return false; }
    int Calc() override { return 0; }
    TFrameRegisterRecord Init() override { return RegInfo; }
    void ResetUID() override {}
    void SetUID(int32_t) override {}
    void SetDefault() override {}
    void ReloadData() override {}
    int RecordSize() const override { return static_cast<int>(Record.size()); }
    QByteArray RecordBytes() const override { return Record; }
    void SetRecordBytes(const QByteArray& Data) override { Record = Data; }
    // Sets the error text as a failed calculation does.
    int Fail(const QString& text) {
        return RunCalc([&] { throw std::runtime_error(text.toStdString()); });
    }

    QByteArray Record = QByteArray(8, '\0');
};

void AddCostRows(TResultsList& results, const QStringList& captions) {
    for (const QString& c : captions)
        results.AddRow({c});
}

const QStringList kCostCaptions = {"Итого за материалы и комплек.",
                                   "Основная з/плата рабочих",
                                   "Налоги",
                                   "Эксплуатационные расходы",
                                   "Себестоимость",
                                   "Прибыль",
                                   "Цена за один ящик без НДС",
                                   "Цена за один ящик с НДС",
                                   "Стоимость всех ящиков"};

TEST(RecordFuzzCheckTest, AcceptsASoundSuccessAndASoundFailure) {
    BoxContext ctx;
    FakeBox box(ctx);
    TResultsList results;
    results.AddRow({"Доска"});
    AddCostRows(results, kCostCaptions);
    box.FCalculated = true;
    box.Record[4] = 1;
    EXPECT_EQ(CheckCalcOutcome(box, 0, results).toStdString(), "");

    EXPECT_EQ(CheckCalcOutcome(box, box.Fail("Нет элемента под ID 7"), results).toStdString(), "");
}

TEST(RecordFuzzCheckTest, CatchesEveryKindOfUnsoundAnswer) {
    BoxContext ctx;
    const struct {
        const char* what;
        bool calculated;
        char calculatedByte;
        QStringList rows;
        const char* error; // null: success
    } cases[] = {
        {"success without FCalculated", false, 1, kCostCaptions, nullptr},
        {"success without the Calculated byte", true, 0, kCostCaptions, nullptr},
        {"success with a cost row missing", true, 1, kCostCaptions.mid(1), nullptr},
        {"success with the rows of an earlier run", true, 1,
         QStringList{"Стоимость всех ящиков"} + kCostCaptions, nullptr},
        {"success with rows out of order", true, 1,
         QStringList(kCostCaptions).replaceInStrings("Налоги", "Прибыль"), nullptr},
        {"failure with an English text", false, 0, {}, "basic_string::substr"},
        {"failure without a text", false, 0, {}, ""},
    };
    for (const auto& c : cases) {
        FakeBox box(ctx);
        TResultsList results;
        AddCostRows(results, c.rows);
        int rc = 0;
        if (c.error)
            rc = *c.error ? box.Fail(QString::fromUtf8(c.error)) : -1;
        box.FCalculated = c.calculated;
        box.Record[4] = c.calculatedByte;
        EXPECT_NE(CheckCalcOutcome(box, rc, results).toStdString(), "") << c.what;
    }
}

} // namespace
