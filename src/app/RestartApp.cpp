/*
 * Starts a detached copy of the running program, passing the argument only when non-empty.
 */
#include "RestartApp.h"

#include <QCoreApplication>
#include <QProcess>

bool RestartApp(const QString& argument) {
    QStringList arguments;
    if (!argument.isEmpty())
        arguments << argument;
    return QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
}
