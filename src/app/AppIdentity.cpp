#include "AppIdentity.h"

#include <QGuiApplication>

// No display name is set: the window system would append it to every window's caption,
// and the main window's caption already begins with the program's name. Where a display
// name is asked for, Qt gives the application name.
void SetApplicationIdentity() {
    QGuiApplication::setApplicationName(QStringLiteral("Древар"));
}
