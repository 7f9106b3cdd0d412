// Replays the template inputs kept in fuzz/corpus/report (sound templates at the limits of
// their ranges, broken ones, and every input that once broke a rule) through the check the
// fuzz program applies.
#include "ReportFuzzCheck.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(ReportFuzzReplayTest, EveryKeptTemplateIsRefusedWithAReasonOrLoadsAndDraws) {
    const QDir dir(QStringLiteral(DREVAR_SOURCE_DIR "/fuzz/corpus/report"));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no inputs in " << dir.path().toStdString();
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(CheckReportTemplate(file.readAll()).toStdString(), "") << name.toStdString();
    }
}

} // namespace
