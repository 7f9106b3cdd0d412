/*
 * Gathers the host name, user name and memory size for the information window. Each name falls
 * back to the "not determined" text through OrUnknown, and InformationText joins the values with
 * the program version.
 */
#include "SystemInfo.h"

#include "AppPaths.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace {

QString OrUnknown(const QString& text) {
    return text.isEmpty() ? QStringLiteral("Не определено") : text;
}

} // namespace

QString ComputerName() {
    return OrUnknown(QSysInfo::machineHostName());
}

QString UserName() {
    // The account of the effective user id comes first. The USER variable is used only when no
    // password entry or name is found.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return OrUnknown(QString::fromLocal8Bit(pw->pw_name));
    return OrUnknown(qEnvironmentVariable("USER"));
}

double PhysicalMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 when it cannot tell, and the window then shows 0 megabytes.
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return static_cast<double>(pages) * static_cast<double>(pageSize) / (1024.0 * 1024.0);
}

QString InformationText() {
    return QStringLiteral("Версия программы: ") + GetAppVersion() + QStringLiteral("\n\n") +
           QStringLiteral("Имя компьютера: ") + ComputerName() + QStringLiteral("\n") +
           QStringLiteral("Имя пользователя: ") + UserName() + QStringLiteral("\n") +
           QStringLiteral("Память: ") +
           QString::asprintf("%0.0f Мбайт", PhysicalMemoryMegabytes()) + QStringLiteral("\n") +
           QStringLiteral("(Если у вас 64-битная версия ОС, то памяти может быть больше)");
}
