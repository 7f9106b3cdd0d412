// The values kept in config.ini between runs: window placement, preferences, sort
// orders, printing, the snapshot folder and the grid column widths.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The main window never gets smaller than this; these are also the defaults.
constexpr int kMinWindowWidth = 976;
constexpr int kMinWindowHeight = 720;
// 3D snapshots are this large unless config.ini says otherwise, and stay within the limits.
constexpr int kDefaultSnapshotWidth = 1600;
constexpr int kDefaultSnapshotHeight = 1200;
constexpr int kMinSnapshotSide = 64;
constexpr int kMaxSnapshotSide = 8192;

enum TWindowState { wsNormal = 0, wsMinimized = 1, wsMaximized = 2 };

struct TSettings {
    // [Window]
    int Width = kMinWindowWidth;
    int Height = kMinWindowHeight;
    int Left = 0;
    int Top = 0;
    int State = wsNormal;
    // [Preferences]
    bool Contoures3D = true;
    bool AutoCalc = true;
    // [Data]
    bool SaveCostum = true;
    bool AddToArch = true;
    QString SortArch;
    QString SortCostumers;
    QString SortCost;
    QString SortData;
    QString SortWork;
    QString LastBox;
    QString LastExportFolder;
    QString SaveScreen;
    int Copies = 1;
    uint16_t RefreshDraw = 40;
    // The size of a 3D snapshot in pixels, whatever the size of the panel.
    int SnapshotWidth = kDefaultSnapshotWidth;
    int SnapshotHeight = kDefaultSnapshotHeight;
    int BoxInc = 1;
    int PrinterID = 0;
    QString Printer;
    QList<int> ColCost;
    QList<int> ColArch;
    QList<int> ColCostum;
    QList<int> ColWork;
};

// What loading needs from the running program besides the file.
struct TSettingsEnvironment {
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    QString UserPath;         // snapshot folder when none is saved or it is gone
    QStringList PrinterNames; // installed printers in the print dialog's order
    // Column widths as laid out before loading, one list per grid.
    QList<int> ColCost;
    QList<int> ColArch;
    QList<int> ColCostum;
    QList<int> ColWork;
};
