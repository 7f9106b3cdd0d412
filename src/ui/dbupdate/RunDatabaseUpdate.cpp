#include "RunDatabaseUpdate.h"

#include "TFormDBUP.h"
#include "app/StartupDecision.h"

#include <QCoreApplication>
#include <cstdio>

UpdateOutcome RunDatabaseUpdate(const QString& appPath, bool unattended) {
    TFormDBUP form(appPath);
    form.show();
    QCoreApplication::processEvents();
    const UpdateOutcome outcome = form.UpdateApp();
    if (unattended && !form.Finished()) {
        std::fprintf(stderr, "Обновление базы данных: %s\n", qUtf8Printable(form.LastMessage()));
        return outcome;
    }
    while (!form.Finished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (outcome == UpdateOutcome::Done)
        RecordUpdateAfterInstallationDone(appPath);
    return outcome;
}
