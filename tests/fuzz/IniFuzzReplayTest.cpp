// Replays the settings files kept in fuzz/corpus/ini through the check the INI fuzz program
// applies, and shows that its bench gives an input the same answer whatever ran before it.
#include "IniFuzzRig.h"
#include "TestSupport.h"
#include "model/TBoxData.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An input whose first byte picks the box type `bid` of the eleven.
QByteArray InputFor(const IniFuzzRig& rig, const QString& bid, const QByteArray& text) {
    for (int first = 0; first < 256; ++first) {
        const QByteArray input = char(first) + text;
        if (rig.BIDOf(input) == bid)
            return input;
    }
    return {};
}

} // namespace

TEST(IniFuzzReplayTest, EveryKeptInputReadsSavesAndCalculatesSoundly) {
    const QDir dir(QStringLiteral(DREVAR_SOURCE_DIR "/fuzz/corpus/ini"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no inputs in " << dir.path().toStdString();
    IniFuzzRig rig(testsupport::MakeScratchDir(QStringLiteral("ini-replay")));
    for (const QString& name : files)
        EXPECT_EQ(rig.CheckInput(ReadAll(dir.filePath(name))).toStdString(), "")
            << name.toStdString();
    EXPECT_EQ(rig.Tally().inputs, files.size());
    EXPECT_GT(rig.Tally().calculated, 0) << rig.TallyText().toStdString();
}

// The design objects are kept from input to input: one that a larger design was read into
// and calculated must read a small one exactly as a new object would.
TEST(IniFuzzReplayTest, AnInputGivesTheSameDesignWhateverRanBefore) {
    IniFuzzRig rig(testsupport::MakeScratchDir(QStringLiteral("ini-rig")));
    const QByteArray small = InputFor(rig, QStringLiteral("I-1"), "[I-1]\nBoxL=0,4\n");
    const QByteArray large =
        InputFor(rig, QStringLiteral("I-1"),
                 "[I-1]\nBoxL=2,5\nBoxW=1,2\nBoxH=0,9\nBoxCnt=40\nAddBelts=1\nCostumer=Склад\n");
    ASSERT_FALSE(small.isEmpty());
    ASSERT_EQ(rig.CheckInput(small).toStdString(), "");
    const QByteArray first = rig.Box(QStringLiteral("I-1")).RecordBytes();
    ASSERT_TRUE(rig.Box(QStringLiteral("I-1")).Calculated());

    ASSERT_EQ(rig.CheckInput(large).toStdString(), "");
    ASSERT_NE(rig.Box(QStringLiteral("I-1")).RecordBytes(), first);
    ASSERT_EQ(rig.CheckInput(small).toStdString(), "");
    EXPECT_EQ(rig.Box(QStringLiteral("I-1")).RecordBytes(), first);

    IniFuzzRig fresh(testsupport::MakeScratchDir(QStringLiteral("ini-rig-fresh")));
    ASSERT_EQ(fresh.CheckInput(small).toStdString(), "");
    EXPECT_EQ(fresh.Box(QStringLiteral("I-1")).RecordBytes(), first);
    EXPECT_EQ(rig.Tally().inputs, 3);
    EXPECT_EQ(rig.Tally().calculated, 3);
}
