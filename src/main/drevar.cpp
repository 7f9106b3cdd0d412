// The Древар program: start-up decisions and the database; the window comes later.
#include "app/AppPaths.h"
#include "app/StartupDecision.h"
#include "data/DataBase.h"
#include "model/MessageSink.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

namespace {

const QString UpdateArgument = QStringLiteral("/update");

bool StartedForUpdate(const QStringList& arguments) {
    return arguments.size() > 1 && arguments[1] == UpdateArgument;
}

// Starts the program again with one argument; this instance carries on until it ends.
bool RestartApp(const QString& argument) {
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), {argument});
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString appPath = AppPath();

    if (IsDatabaseUpdateDue(arguments, appPath))
        std::puts("Обновление базы данных пока недоступно.");

    DataBase dataBase;
    const int result = dataBase.InitDataBase(appPath);
    if (result == InitDataBaseRestartForUpdate) {
        // An instance already started for the update that still finds no working database
        // would restart itself for ever.
        if (StartedForUpdate(arguments)) {
            MessageSink::Show(QStringLiteral("Критическая ошибка"),
                              QStringLiteral("Обновление не создало файл базы данных \"") +
                                  dataBase.DataBasePath() + QStringLiteral("\"."),
                              MessageIcon::Error);
            return 1;
        }
        RestartApp(UpdateArgument);
        return 3;
    }
    if (result != InitDataBaseOk)
        return 1;

    std::printf("База данных открыта: %s, строк в каталоге: %zu\n",
                qUtf8Printable(dataBase.DataBasePath()), dataBase.GetCatalog().Rows().size());
    return 0;
}
