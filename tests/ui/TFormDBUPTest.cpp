// The database update window: first installation closes it by itself, an error waits for
// "Закрыть", and the bar moves with the rows of a merge.
#include "ui/dbupdate/TFormDBUP.h"
#include "TestSupport.h"
#include "data/DataConnection.h"
#include "data/DefaultDataBase.h"
#include "model/IniFile.h"
#include "model/ProgramPaths.h"
#include "ui/dbupdate/RunDatabaseUpdate.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// Looks a control up by object name; a missing one is recorded with its name as a non-fatal
// failure and nullptr comes back, because gtest's ASSERT macros work only in functions returning
// void, so each caller checks the pointer itself before using it.
template <typename T> T* Control(QWidget& form, const char* name) {
    T* control = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

TEST(TFormDBUPTest, FirstInstallationClosesTheWindowByItself) {
    const QString app = testsupport::MakeScratchDir("ui-first");
    // Only the new database is restored, and the current path stays empty; after the run the
    // current path exists and the new file is gone.
    ASSERT_TRUE(RestoreDefaultDataBase(NewDataBasePath(app)));
    QElapsedTimer timer;
    timer.start();
    // Done coming back with no button clicked shows the window closed by itself, and the 10 000 ms
    // bound keeps a run that stalls from passing.
    EXPECT_EQ(RunDatabaseUpdate(app), UpdateOutcome::Done);
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(QFileInfo::exists(DataBasePath(app)));
    EXPECT_FALSE(QFileInfo::exists(NewDataBasePath(app)));
    // The update after installation has run: the next start does not repeat it.
    IniFile ini(app + "config.ini");
    ASSERT_TRUE(ini.Load());
    // The default passed is true, so a missing key fails and only an explicitly written false
    // passes.
    EXPECT_FALSE(ini.ReadBool("Info", "FirstRun", true));
}

TEST(TFormDBUPTest, ErrorStateWaitsForClose) {
    const QString app = testsupport::MakeScratchDir("ui-error");
    TFormDBUP form(app);
    EXPECT_EQ(form.size(), QSize(425, 219));
    EXPECT_EQ(form.windowTitle(), "Обновление базы данных");
    auto* bar = Control<QProgressBar>(form, "ProgressBar1");
    auto* state = Control<QLabel>(form, "LabelState");
    auto* item = Control<QLabel>(form, "LabelItem");
    ASSERT_TRUE(bar && state && item);
    EXPECT_EQ(bar->maximum(), 0); // marquee before the first step
    EXPECT_EQ(state->text(), "Подождите идёт анализ баз и последующее слияние данных...");
    EXPECT_EQ(item->text(), "progress.");
    form.show();
    EXPECT_EQ(form.UpdateApp(), UpdateOutcome::Failed); // no New.db
    EXPECT_EQ(state->text(), "Ошибка. Для запуска программы нажмите \"Закрыть\"");
    EXPECT_EQ(item->text(), "Файл \"" + NewDataBasePath(app) + "\" не существует.");
    // After the failure the bar leaves the marquee state, with a maximum above zero, and carries a
    // true "error" dynamic property.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_TRUE(bar->property("error").toBool());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(form.Finished());
    Control<QPushButton>(form, "ButtonClose")->click();
    EXPECT_TRUE(form.Finished());
    EXPECT_FALSE(form.isVisible());
}

TEST(TFormDBUPTest, BarAdvancesWithTheMergedRows) {
    const QString app = testsupport::MakeScratchDir("ui-rows");
    ASSERT_TRUE(RestoreDefaultDataBase(NewDataBasePath(app)));
    ASSERT_TRUE(RestoreDefaultDataBase(DataBasePath(app)));
    {
        // The braces end this connection before the form opens the same file; the 300 rows go into
        // the current database so its archive has rows to merge.
        DataConnection c;
        ASSERT_TRUE(c.Open(DataBasePath(app)));
        QSqlQuery q(c.Database());
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(q.exec(QString("INSERT INTO archive (Costumer) VALUES ('З%1')").arg(i)));
    }
    TFormDBUP form(app);
    form.SetCloseDelay(0);
    auto* bar = Control<QProgressBar>(form, "ProgressBar1");
    ASSERT_TRUE(bar);
    std::vector<int> values;
    // Samples the bar's value at each MergeRow point and ignores the qint64 argument.
    form.SetPointHandler([&](UpdatePoint point, qint64) {
        if (point == UpdatePoint::MergeRow)
            values.push_back(bar->value());
    });
    form.show();
    EXPECT_EQ(form.UpdateApp(), UpdateOutcome::Done);
    EXPECT_TRUE(form.Finished());
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(form.findChild<QLabel*>("LabelState")->text(),
              "Готово. Для запуска программы нажмите \"Закрыть\"");
    // More than 300 samples: the archive's 300 rows plus rows merged in the other steps.
    ASSERT_GT(values.size(), 300u);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    // Within the archive merge (its last 300 rows) the bar moves on, not only per step.
    const std::vector<int> archive(values.end() - 300, values.end());
    // If the bar moved only between steps, the 300 archive samples would share a single value, so
    // more than 100 distinct values means it moved within the step; the last sample staying below
    // the maximum means the end comes only after this merge.
    EXPECT_GT(std::set<int>(archive.begin(), archive.end()).size(), 100u);
    EXPECT_LT(archive.back(), bar->maximum());
}

} // namespace
