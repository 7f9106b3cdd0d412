// The snapshot commands: a picture of the box — the 3D view with its caption, or the page's
// two-view drawing while the 3D view is off — saved as a JPEG file in the snapshot folder
// ("Снимок", "Снимок в..."), and opening the last snapshot or the folder with the system's
// programs. The folder is the window's [Data] SaveScreen setting.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <functional>

class QAction;
class QWidget;
class TBoxController;
class TWorkflowView;

class TSnapshots : public QObject {
    Q_OBJECT
public:
    struct Host {
        TWorkflowView& view;
        TBoxController& controller;
        QString& folder; // the snapshot folder, kept in the settings
        // True while the family pages show the 3D view rather than the drawing.
        std::function<bool()> show3D;
        // The drawing of the visible family page; a null image on any other page.
        std::function<QImage()> drawing;
        // The 3D view's capture with its caption text; a null image when it failed.
        std::function<QImage(const QString& description)> captureScreenShot;
    };

    // The file dialogs, replaceable so that tests can answer them. saveFile gets the
    // proposed path and returns the chosen one (empty: cancelled); chooseFolder gets the
    // starting folder and returns the chosen one (empty: cancelled).
    struct Dialogs {
        std::function<QString(QWidget* parent, const QString& caption, const QString& proposed)>
            saveFile;
        std::function<QString(QWidget* parent, const QString& caption, const QString& start)>
            chooseFolder;
    };

    TSnapshots(Host host, QObject* parent = nullptr);

    // Connects "Снимок", "Снимок в...", "Снимки", "Открыть каталог", "Открыть последний",
    // "Каталог снимков" and "Выбрать каталог скриншотов" and enables them.
    void ConnectCommands(const QHash<QString, QAction*>& actions);

    // The picture of the box as JPEG bytes; empty when there was nothing to take.
    QByteArray TakeSnapshot();
    void Snapshot();     // "Снимок ящика"
    void SnapshotTo();   // "Снимок ящика..."
    void OpenLast();     // "Открыть последний"
    void OpenFolder();   // "Открыть каталог"
    void ChooseFolder(); // "Выбрать каталог скриншотов"

    // The file name of the last snapshot in the snapshot folder (empty before the first).
    QString LastName() const { return FLastName; }
    // The caption of a 3D snapshot: the program, date and time, the standard and the type's
    // name, the customer.
    QString Description() const;

    // The clock naming the files (tests fix it); null restores the system clock.
    void SetClock(std::function<QDateTime()> clock);
    // Null members restore the real dialogs; returns the previous ones.
    static Dialogs SetDialogs(Dialogs dialogs);

private:
    QDateTime Now() const;
    QWidget* Parent() const;
    // Writes the picture as the file path; false, after telling why, when it was not written.
    bool WritePicture(const QByteArray& jpeg, const QString& path);

    Host FHost;
    QString FLastName;
    std::function<QDateTime()> FClock;
};
