/*
 * Carries out the snapshot commands. ConnectCommands binds named actions to the members. A capture
 * encodes the host's drawing, or its 3D screenshot, as JPEG and writes it either into the host
 * folder under a free name or to a path the user picks. It then remembers the file name for
 * OpenLast. The host folder is state shared by all commands: SnapshotTo and ChooseFolder change
 * it, and Snapshot, OpenLast and OpenFolder read it. SetDialogs replaces the file dialogs for
 * every instance, since the handlers are one static set, and SetClock replaces the time source for
 * this object only.
 */
#include "TSnapshots.h"

#include "TBoxController.h"
#include "TWorkflowView.h"
#include "app/SnapshotFiles.h"
#include "model/SafeFileWriter.h"
#include "model/TBoxData.h"
#include "ui/controls/Prompt.h"

#include <QAction>
#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>

namespace {

// One handler set is shared by all TSnapshots objects; an empty handler means the real Qt dialog
// is used.
TSnapshots::Dialogs& CurrentDialogs() {
    static TSnapshots::Dialogs dialogs;
    return dialogs;
}

QString AskSaveFile(QWidget* parent, const QString& caption, const QString& proposed) {
    if (const auto& handler = CurrentDialogs().saveFile)
        return handler(parent, caption, proposed);
    return QFileDialog::getSaveFileName(parent, caption, proposed,
                                        QStringLiteral("Снимки JPEG (*.jpg)"));
}

QString AskFolder(QWidget* parent, const QString& caption, const QString& start) {
    if (const auto& handler = CurrentDialogs().chooseFolder)
        return handler(parent, caption, start);
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

void OpenWithSystem(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

TSnapshots::TSnapshots(Host host, QObject* parent) : QObject(parent), FHost(std::move(host)) {}

// Four of the names lead to OpenFolder. A name missing from actions is skipped. Each action that
// is found is enabled, takes its text as its tooltip and is connected.
void TSnapshots::ConnectCommands(const QHash<QString, QAction*>& actions) {
    const std::pair<const char*, void (TSnapshots::*)()> commands[] = {
        {"ActionSnapshot", &TSnapshots::Snapshot},
        {"ActionSnapshotTo", &TSnapshots::SnapshotTo},
        {"ActionSnapshots", &TSnapshots::OpenFolder},
        {"ActionSnapshotsStart", &TSnapshots::OpenFolder},
        {"ActionSnapshotFolder", &TSnapshots::OpenFolder},
        {"ActionSnapshotCatalog", &TSnapshots::OpenFolder},
        {"ActionSnapshotLast", &TSnapshots::OpenLast},
        {"ActionChooseSnapshotFolder", &TSnapshots::ChooseFolder},
    };
    for (const auto& [name, command] : commands) {
        QAction* action = actions.value(QString::fromLatin1(name));
        if (!action)
            continue;
        action->setEnabled(true);
        action->setToolTip(action->text());
        connect(action, &QAction::triggered, this, command);
    }
}

// Gives nothing without a current box. Otherwise it gives three CRLF-separated lines: the program
// name with date and time, then the GOST and name, then the customer. This text goes to
// captureScreenShot.
QString TSnapshots::Description() const {
    const TBoxData* box = FHost.controller.GetCurrentBox();
    if (!box)
        return QString();
    const QDateTime now = Now();
    // The program speaks Russian whatever the system's locale: "14.12.2026".
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    return QStringLiteral("Древар ") + russian.toString(now.date(), QLocale::ShortFormat) +
           QLatin1Char(' ') + now.time().toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral("\r\n") + box->RegInfo.GOST + QLatin1Char(' ') + box->RegInfo.Name +
           QStringLiteral("\r\n") + box->FGetCostumer();
}

namespace {

QByteArray EncodeJpeg(const QImage& picture) {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // A null picture, a buffer that fails to open or a failed encode gives an empty array, and the
    // callers treat that as failure.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) ||
        !picture.save(&buffer, "JPEG", 100))
        return {};
    return jpeg;
}

} // namespace

QByteArray TSnapshots::TakeSnapshot() {
    // Without the 3D view the page's drawing is the picture; a page without one gives
    // nothing to save.
    QImage picture;
    // With the 3D view on but no current box, picture stays null, so the result is empty.
    if (!FHost.show3D())
        picture = FHost.drawing();
    else if (FHost.controller.GetCurrentBox())
        picture = FHost.captureScreenShot(Description());
    return EncodeJpeg(picture);
}

bool TSnapshots::WritePicture(const QByteArray& jpeg, const QString& path) {
    QString error;
    // Creates the parent folder first. When that fails, the message names the folder; when the
    // write fails, SafeFileWriter supplies the message. Both failures show the banner warning and
    // a message box.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        error = QStringLiteral("Не удалось создать каталог «%1».")
                    .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    else if (SafeFileWriter::Write(path, jpeg, &error))
        return true;
    FHost.view.ShowWarning(QStringLiteral("Не удалось сохранить"));
    Prompt::Tell(Parent(), QStringLiteral("Ошибка"), error, QMessageBox::Warning);
    return false;
}

void TSnapshots::Snapshot() {
    const QByteArray jpeg = TakeSnapshot();
    if (jpeg.isEmpty()) {
        FHost.view.ShowWarning(QStringLiteral("Не удалось сохранить"));
        return;
    }
    const QString name = SnapshotFiles::FreeName(FHost.folder, SnapshotFiles::SnapshotName(Now()));
    // An empty free name returns without writing anything and without any message.
    if (name.isEmpty() || !WritePicture(jpeg, SnapshotFiles::JoinPath(FHost.folder, name)))
        return;
    // Set only after a successful write, so OpenLast never names a snapshot that failed.
    FLastName = name;
    FHost.view.ShowInfo(QStringLiteral("Снимок сделан"));
}

void TSnapshots::SnapshotTo() {
    const QByteArray jpeg = TakeSnapshot();
    if (jpeg.isEmpty()) {
        FHost.view.ShowWarning(QStringLiteral("Не удалось сохранить"));
        return;
    }
    const QString proposed = SnapshotFiles::JoinPath(
        FHost.folder, SnapshotFiles::FreeName(FHost.folder, SnapshotFiles::SnapshotName(Now())));
    const QString chosen =
        AskSaveFile(Parent(), QStringLiteral("Сохранить снимок ящика"), proposed);
    // An empty answer means the dialog was cancelled, and nothing changes.
    if (chosen.isEmpty())
        return;
    const QFileInfo target(chosen);
    // The folder changes before the write, so it holds the chosen folder for later commands even
    // when the write fails.
    FHost.folder = target.absolutePath();
    if (!WritePicture(jpeg, target.absoluteFilePath()))
        return;
    // "Открыть последний" then opens this file in the folder it went to.
    FLastName = target.fileName();
    FHost.view.ShowInfo(QStringLiteral("Снимок сделан"));
}

void TSnapshots::OpenLast() {
    const QString path = SnapshotFiles::JoinPath(FHost.folder, FLastName);
    // Opens the file only when a name has been remembered and the file still exists; otherwise it
    // reports the joined path.
    if (!FLastName.isEmpty() && QFileInfo(path).isFile()) {
        OpenWithSystem(path);
        return;
    }
    Prompt::Tell(Parent(), QStringLiteral("Ошибка"), QStringLiteral("Файл не существует ") + path,
                 QMessageBox::Warning);
}

void TSnapshots::OpenFolder() {
    if (!FHost.folder.isEmpty() && QFileInfo(FHost.folder).isDir()) {
        OpenWithSystem(FHost.folder);
        return;
    }
    Prompt::Tell(Parent(), QStringLiteral("Ошибка"),
                 QStringLiteral("Каталог не существует ") + FHost.folder, QMessageBox::Warning);
}

void TSnapshots::ChooseFolder() {
    const QString folder =
        AskFolder(Parent(), QStringLiteral("Выберите каталог для скриншотов"), FHost.folder);
    // A cancelled choice leaves the folder as it was; a chosen path is normalised first.
    if (!folder.isEmpty())
        FHost.folder = QDir::cleanPath(folder);
}

void TSnapshots::SetClock(std::function<QDateTime()> clock) {
    FClock = std::move(clock);
}

// Returns the handlers it replaced so the caller can put them back.
TSnapshots::Dialogs TSnapshots::SetDialogs(Dialogs dialogs) {
    Dialogs previous = CurrentDialogs();
    CurrentDialogs() = std::move(dialogs);
    return previous;
}

QDateTime TSnapshots::Now() const {
    // An empty FClock falls back to the system time.
    return FClock ? FClock() : QDateTime::currentDateTime();
}

QWidget* TSnapshots::Parent() const {
    return FHost.view.DialogParent();
}
