/*
 * Runs the update window for start-up: the update runs synchronously, then the caller waits until
 * the window is finished. Only a local update that ends Done is recorded as done after
 * installation.
 */
#include "RunDatabaseUpdate.h"

#include "TFormDBUP.h"
#include "app/StartupDecision.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

UpdateOutcome RunInWindow(TFormDBUP& form, bool unattended) {
    form.show();
    // Lets the window paint before UpdateApp blocks the thread.
    QCoreApplication::processEvents();
    const UpdateOutcome outcome = form.UpdateApp();
    // An unattended run that did not finish returns at once. Its last message goes to standard
    // error instead of waiting for "Закрыть".
    if (unattended && !form.Finished()) {
        std::fprintf(stderr, "Обновление базы данных: %s\n", qUtf8Printable(form.LastMessage()));
        return outcome;
    }
    while (!form.Finished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return outcome;
}

} // namespace

UpdateOutcome RunDatabaseUpdate(const QString& appPath, bool unattended) {
    TFormDBUP form(appPath);
    const UpdateOutcome outcome = RunInWindow(form, unattended);
    // Nothing is recorded for any other outcome, and the server variant never records.
    if (outcome == UpdateOutcome::Done)
        RecordUpdateAfterInstallationDone(appPath);
    return outcome;
}

UpdateOutcome RunServerDatabaseUpdate(const QString& appPath, const ServerSettings& server,
                                      const QString& release, bool unattended) {
    TFormDBUP form(appPath);
    form.SetServer(server, release);
    return RunInWindow(form, unattended);
}
