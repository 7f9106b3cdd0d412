// Whether the program can open a display before the application object tries to (Qt ends the
// process when its platform cannot connect). The tool modes (screenshots, the start-up time)
// use the display when there is one and draw offscreen otherwise.
#pragma once

#include <QString>

class DisplayProbe {
public:
    // The platform the user named (QT_QPA_PLATFORM), empty when none.
    static QString NamedPlatform();
    // An X server named by DISPLAY accepts a connection (through the system's X library).
    // The connection stays open until Release.
    static bool XServerReachable();
    // Closes the probe's connection; call once the application object has its own.
    static void Release();
    // A Wayland compositor's socket named by WAYLAND_DISPLAY exists.
    static bool WaylandSocketPresent();
    // A named platform, a reachable X server or a Wayland socket.
    static bool DisplayAvailable();
    // Chooses the offscreen platform when no display can be opened; true when it did. Call
    // before the application object exists.
    static bool UseOffscreenWithoutDisplay();
};
