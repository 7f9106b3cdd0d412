#include "DisplayProbe.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

namespace {

// The few calls of the X library's connection part, looked up at run time so that the
// program needs the library only where an X server is used.
struct XcbCalls {
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    Connect connect = nullptr;
    HasError hasError = nullptr;
    Disconnect disconnect = nullptr;
};

bool LoadXcb(XcbCalls& calls) {
    void* library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return false;
    calls.connect = reinterpret_cast<XcbCalls::Connect>(dlsym(library, "xcb_connect"));
    calls.hasError =
        reinterpret_cast<XcbCalls::HasError>(dlsym(library, "xcb_connection_has_error"));
    calls.disconnect = reinterpret_cast<XcbCalls::Disconnect>(dlsym(library, "xcb_disconnect"));
    // The library stays loaded: Qt's X platform loads it again anyway.
    return calls.connect && calls.hasError && calls.disconnect;
}

struct ProbeConnection {
    void* connection = nullptr;
    XcbCalls::Disconnect disconnect = nullptr;
};

ProbeConnection& OpenConnection() {
    static ProbeConnection open;
    return open;
}

} // namespace

QString DisplayProbe::NamedPlatform() {
    return qEnvironmentVariable("QT_QPA_PLATFORM").trimmed();
}

bool DisplayProbe::XServerReachable() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return false;
    XcbCalls xcb;
    if (!LoadXcb(xcb))
        return false;
    int screen = 0;
    void* connection = xcb.connect(display.constData(), &screen);
    if (!connection)
        return false;
    if (xcb.hasError(connection) != 0) {
        xcb.disconnect(connection);
        return false;
    }
    // Held until the application has its own connection: an X server whose last client
    // leaves resets itself, and refuses the next connection while it does.
    OpenConnection() = {connection, xcb.disconnect};
    return true;
}

void DisplayProbe::Release() {
    ProbeConnection& open = OpenConnection();
    if (open.connection)
        open.disconnect(open.connection);
    open = {};
}

bool DisplayProbe::WaylandSocketPresent() {
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    if (QDir::isAbsolutePath(name))
        return QFileInfo::exists(name);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(name));
}

bool DisplayProbe::DisplayAvailable() {
    return !NamedPlatform().isEmpty() || XServerReachable() || WaylandSocketPresent();
}

bool DisplayProbe::UseOffscreenWithoutDisplay() {
    if (DisplayAvailable())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}
