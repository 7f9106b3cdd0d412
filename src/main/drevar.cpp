// The Древар program: start-up decisions, the database, then the main window.
//
//   drevar [/update]
//   drevar --screenshot FILE [--type BID] [--menu NAME] [--page NAME] [--size WxH]
//                                           render the window (at its minimum size unless
//                                           given) into a PNG, optionally with BID opened
//                                           and calculated, a menu page or a main page shown
//                                           (by object name), and exit
//   drevar --startup-time                   print the milliseconds to the first painted window,
//                                           then close by "Закрыть программу" (answering Yes)
#include "app/AppIdentity.h"
#include "app/AppPaths.h"
#include "app/DisplayProbe.h"
#include "app/RestartApp.h"
#include "app/StartupDecision.h"
#include "data/DataBase.h"
#include "data/ServerDataBaseUpdate.h"
#include "model/MessageSink.h"
#include "model/ProgramPaths.h"
#include "model/SafeFileWriter.h"
#include "model/TBoxData.h"
#include "ui/controls/AppLook.h"
#include "ui/controls/AskChoice.h"
#include "ui/controls/Prompt.h"
#include "ui/dbupdate/RunDatabaseUpdate.h"
#include "ui/mainwindow/TBoxController.h"
#include "ui/mainwindow/TMainForm.h"
#include "ui/preview/TReportCommands.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

namespace {

const QString UpdateArgument = QStringLiteral("/update");

bool StartedForUpdate(const QStringList& arguments) {
    return arguments.size() > 1 && arguments[1] == UpdateArgument;
}

struct CommandLine {
    QString screenshotFile;
    QString screenshotType;
    QString menu;
    QString page;
    QSize size;
    bool sheet = false; // the print sheet of the type on the preview page
    bool startupTime = false;
};

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--screenshot") && i + 1 < arguments.size())
            line.screenshotFile = arguments[++i];
        else if (arguments[i] == QLatin1String("--type") && i + 1 < arguments.size())
            line.screenshotType = arguments[++i];
        else if (arguments[i] == QLatin1String("--menu") && i + 1 < arguments.size())
            line.menu = arguments[++i];
        else if (arguments[i] == QLatin1String("--page") && i + 1 < arguments.size())
            line.page = arguments[++i];
        else if (arguments[i] == QLatin1String("--size") && i + 1 < arguments.size()) {
            const QStringList wh = arguments[++i].split(QLatin1Char('x'));
            if (wh.size() == 2)
                line.size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (arguments[i] == QLatin1String("--sheet"))
            line.sheet = true;
        else if (arguments[i] == QLatin1String("--startup-time"))
            line.startupTime = true;
    }
    return line;
}

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

// The core's messages appear as message boxes (or on standard error in the screenshot mode).
void RouteCoreMessagesToPrompt() {
    MessageSink::SetHandler([](const Message& message) {
        Prompt::Tell(nullptr, message.title, message.text, BoxIcon(message.icon));
    });
}

// The database update runs here, before any other window, when it is due; start-up goes
// on whatever its outcome. On a workshop's server it is due once per release for every
// workstation together.
void RunDatabaseUpdateIfDue(const QStringList& arguments, const QString& appPath, bool unattended) {
    const ServerSettings server = ReadServerSettings(ConfigPath(appPath));
    if (server.IsSet()) {
        if (ServerDataBaseUpdate::IsDue(appPath, server, GetAppVersion(),
                                        StartedForUpdate(arguments)))
            RunServerDatabaseUpdate(appPath, server, GetAppVersion(), unattended);
        return;
    }
    if (IsDatabaseUpdateDue(arguments, appPath))
        RunDatabaseUpdate(appPath, unattended);
}

// A damaged database file at start: rebuild it, open the last old copy, or quit.
RepairChoice AskHowToRepair(const QString& text, const QString& oldCopy) {
    QStringList buttons{QStringLiteral("Восстановить базу данных")};
    if (!oldCopy.isEmpty())
        buttons << QStringLiteral("Открыть сохранённую копию \"%1\"")
                       .arg(QFileInfo(oldCopy).fileName());
    buttons << QStringLiteral("Выйти из программы");
    const int choice = AskChoice::Ask(
        nullptr, {QStringLiteral("База данных повреждена"), text, QString(), buttons, QString()});
    if (choice == 100)
        return RepairChoice::Rebuild;
    if (choice == 101 && !oldCopy.isEmpty())
        return RepairChoice::OpenOldCopy;
    return RepairChoice::Quit;
}

int TakeScreenshot(TMainForm& window, const CommandLine& line) {
    window.resize(line.size.isValid() ? line.size.expandedTo(window.minimumSize())
                                      : window.minimumSize());
    window.move(0, 0);
    window.show();
    if (!line.screenshotType.isEmpty()) {
        window.Controller().PrepareBox(line.screenshotType, true, true);
        window.GoToPage(window.Page(QStringLiteral("TabSheetCalc")));
    }
    if (line.sheet)
        if (TBoxData* box = window.Controller().GetCurrentBox())
            box->Preview(&window.Reports().Report());
    if (!line.menu.isEmpty())
        window.GoToMenu(window.MenuPage(line.menu));
    if (!line.page.isEmpty())
        window.GoToPage(window.Page(line.page));
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QByteArray png;
    QBuffer buffer(&png);
    QString error;
    if (!buffer.open(QIODevice::WriteOnly) || !window.grab().save(&buffer, "PNG") ||
        !SafeFileWriter::Write(line.screenshotFile, png, &error)) {
        std::fprintf(
            stderr, "%s\n",
            qUtf8Printable(error.isEmpty() ? QStringLiteral("Снимок окна не построен.") : error));
        return 1;
    }
    return 0;
}

// The modes that render or measure the window and end by themselves.
bool ToolModeAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--screenshot" || argument == "--startup-time")
            return true;
    }
    return false;
}

// The tool modes draw offscreen when there is no display; the window itself needs one, and
// says so in words rather than as the platform's abort.
bool ChooseDisplay(int argc, char** argv) {
    if (ToolModeAsked(argc, argv)) {
        DisplayProbe::UseOffscreenWithoutDisplay();
        return true;
    }
    if (DisplayProbe::DisplayAvailable())
        return true;
    std::fprintf(stderr, "%s\n",
                 qUtf8Printable(QStringLiteral("Древар: не удалось открыть экран (переменная "
                                               "DISPLAY не задана или X-сервер недоступен).")));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    if (!ChooseDisplay(argc, argv))
        return 1;
    QApplication app(argc, argv);
    DisplayProbe::Release();
    SetApplicationIdentity();
    ApplyAppLook(app);
    // Qt's own dialogs and context menus in Russian, where the translations are installed.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    const QStringList arguments = QCoreApplication::arguments();
    const CommandLine line = ParseCommandLine(arguments);
    const bool unattended = !line.screenshotFile.isEmpty() || line.startupTime;
    if (unattended)
        Prompt::SetHandler(&Prompt::AnswerOnStandardError);
    else
        RouteCoreMessagesToPrompt();
    const QString appPath = AppPath();

    RunDatabaseUpdateIfDue(arguments, appPath, unattended);

    DataBase dataBase;
    if (!unattended)
        dataBase.SetRepairQuestion(&AskHowToRepair);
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

    TMainForm::Setup setup;
    setup.appPath = appPath;
    setup.catalog = &dataBase.GetCatalog();
    setup.dataBase = &dataBase;
    setup.startWatchdog = !unattended;
    TMainForm window(setup);

    if (!line.screenshotFile.isEmpty())
        return TakeScreenshot(window, line);
    if (line.startupTime) {
        QObject::connect(&window, &TMainForm::FirstPainted, &app, [&clock, &window] {
            std::printf("Первое окно нарисовано через %lld мс\n",
                        static_cast<long long>(clock.elapsed()));
            QTimer::singleShot(0, &window, [&window] {
                window.findChild<QAction*>(QStringLiteral("ActionExit"))->trigger();
            });
        });
    }
    window.ShowAsSaved();
    return app.exec();
}
