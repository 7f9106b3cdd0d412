// The files of the program folder.
#include "model/ProgramPaths.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramPaths, FilesSitInTheProgramFolderWithOrWithoutItsSlash) {
    for (const QString app : {"/opt/drevar/", "/opt/drevar"}) {
        SCOPED_TRACE(app.toStdString());
        EXPECT_EQ(DataBasePath(app), QString("/opt/drevar/Data.db"));
        EXPECT_EQ(NewDataBasePath(app), QString("/opt/drevar/New.db"));
        EXPECT_EQ(ConfigPath(app), QString("/opt/drevar/config.ini"));
        EXPECT_EQ(PropertiesPath(app), QString("/opt/drevar/Data/Properties.ini"));
        EXPECT_EQ(ReportFolder(app), QString("/opt/drevar/Report/"));
        EXPECT_EQ(IconFilesPath(app, "VIII-1"), QString("/opt/drevar/Data/VIII-1"));
    }
    // No program folder: relative to the working folder, never at the root.
    EXPECT_EQ(PropertiesPath(QString()), QString("Data/Properties.ini"));
}

} // namespace
