#include "DataBaseUpdate.h"

#include "DataConnection.h"
#include "MergedDataBaseCheck.h"
#include "TableMerger.h"
#include "UpdateFiles.h"
#include "model/DataBaseFile.h"
#include "model/ProgramPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString CannotConnectLog(const QString& error, const QString& path) {
    return QStringLiteral("Не могу подключиться к базе данных: ") + error +
           QStringLiteral("\r\nФайл \"") + path + QStringLiteral("\";");
}

QString CannotConnectMessage(const QString& error) {
    return QStringLiteral("Не могу подключиться к базе данных: \r\n") + error;
}

bool Exists(const QString& path) {
    return QFileInfo::exists(path);
}

// The merge file is scratch space: a lost write there costs nothing but a new merge.
bool PrepareMergeConnection(DataConnection& connection) {
    QSqlQuery q(connection.Database());
    return q.exec(QStringLiteral("PRAGMA journal_mode = OFF")) &&
           q.exec(QStringLiteral("PRAGMA synchronous = OFF")) &&
           q.exec(QStringLiteral("PRAGMA cache_size = -65536"));
}

} // namespace

DataBaseUpdate::DataBaseUpdate(const QString& appPath, UpdateProgress& progress)
    : FProgress(progress), FDataBasePath(::DataBasePath(appPath)),
      FNewDataBasePath(::NewDataBasePath(appPath)),
      FLogPath(appPath + QStringLiteral("updatedata.log")) {}

QString DataBaseUpdate::MergePath() const {
    return FDataBasePath + QStringLiteral(".merge");
}

QString DataBaseUpdate::MergedNotePath() const {
    return FDataBasePath + QStringLiteral(".merged");
}

void DataBaseUpdate::AddUpdateLog(const QString& message) {
    FLog.Add(message);
    FProgress.ShowLogMessage(message);
    FProgress.LetMessagesThrough();
}

QString DataBaseUpdate::RenamedText(const QString& from, const QString& to) const {
    return QStringLiteral("Файл \"") + from + QStringLiteral(" переименнован в ") + to;
}

UpdateOutcome DataBaseUpdate::Fail() {
    FLog.Close();
    FProgress.ErrProgr();
    return UpdateOutcome::Failed;
}

UpdateOutcome DataBaseUpdate::UpdateApp() {
    FProgress.IncProgr();
    FLog.Open(FLogPath);
    AddUpdateLog(QStringLiteral("Инициализация..."));
    if (!Exists(FNewDataBasePath)) {
        QFile::remove(MergedNotePath()); // left by a run stopped just before its end
        AddUpdateLog(QStringLiteral("Файл \"") + FNewDataBasePath +
                     QStringLiteral("\" не существует."));
        return Fail();
    }
    const DataBaseFile working(FDataBasePath);
    if (working.GetState() == DataBaseFile::State::Unreachable) {
        // Never taken for a missing file: the shipped database must not take its name.
        AddUpdateLog(working.UnreachableText());
        FProgress.ShowCritical(working.UnreachableText());
        return Fail();
    }
    if (working.GetState() == DataBaseFile::State::Missing)
        return InstallFirstDataBase();
    // A link to the working file: the merged file replaces its target, the link stays.
    FDataBasePath = working.FilePath();
    if (EarlierMergeFinished())
        return FinishEarlierMerge();
    RemoveUnfinishedMerge();
    return MergeAndReplace();
}

// No old database: the shipped one simply takes the working name.
UpdateOutcome DataBaseUpdate::InstallFirstDataBase() {
    AddUpdateLog(QStringLiteral("Файл старой БД отсутствует."));
    if (const QString problem = MergedDataBaseCheck::Problem(FNewDataBasePath, QString());
        !problem.isEmpty()) {
        RejectShippedDataBase(QStringLiteral("Файл \"") + FNewDataBasePath +
                              QStringLiteral("\" не может стать базой данных: ") + problem +
                              QStringLiteral("."));
        return Fail();
    }
    QString error;
    if (!updatefiles::RenameNoReplace(FNewDataBasePath, FDataBasePath, &error)) {
        AddUpdateLog(QStringLiteral("Файл \"") + FNewDataBasePath +
                     QStringLiteral(" не может быть переименнован в ") + FDataBasePath +
                     QStringLiteral(". #") + error);
        return Fail();
    }
    updatefiles::SyncFolderOf(FDataBasePath);
    AddUpdateLog(RenamedText(FNewDataBasePath, FDataBasePath));
    FLog.Close();
    FProgress.EndProgr();
    return UpdateOutcome::Done;
}

// An earlier run was stopped after the merged file became Data.db: only the shipped
// database and the note are left to remove.
UpdateOutcome DataBaseUpdate::FinishEarlierMerge() {
    RemoveShippedDataBase();
    AddUpdateLog(QStringLiteral("Слияние уже было выполнено при прошлом запуске; файл \"") +
                 FNewDataBasePath + QStringLiteral("\" удалён."));
    FLog.Close();
    FProgress.EndProgr();
    return UpdateOutcome::Done;
}

// The note of a run that had replaced Data.db when it was stopped: the merge file is gone,
// and New.db is still the file that run merged.
bool DataBaseUpdate::EarlierMergeFinished() const {
    QFile note(MergedNotePath());
    if (Exists(MergePath()) || !note.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(note.readAll()).split(QChar('\n'));
    return lines.size() == 2 && !lines[1].isEmpty() &&
           lines[1] == updatefiles::FileIdentity(FNewDataBasePath);
}

// What a run stopped before its merged file took the working name left behind: the merge
// file and the note, and the old database's second name when it is still a link to the
// working file. False when that second name could not be removed.
bool DataBaseUpdate::RemoveUnfinishedMerge() {
    bool removed = true;
    QFile note(MergedNotePath());
    if (note.open(QIODevice::ReadOnly)) {
        const QString oldName = QString::fromUtf8(note.readAll()).section(QChar('\n'), 0, 0);
        note.close();
        if (!oldName.isEmpty() && updatefiles::SameFile(oldName, FDataBasePath))
            removed = updatefiles::RemoveFile(oldName, nullptr);
        updatefiles::SyncFolderOf(FDataBasePath);
    }
    QFile::remove(MergedNotePath());
    QFile::remove(MergePath());
    QFile::remove(MergePath() + QStringLiteral(".part"));
    return removed;
}

UpdateOutcome DataBaseUpdate::MergeAndReplace() {
    const QString mergePath = MergePath();
    UpdateOutcome stop = UpdateOutcome::Failed;
    if (!RunMergePlan(mergePath, stop)) {
        QFile::remove(mergePath);
        FLog.Close();
        return stop;
    }
    return ReplaceWorkingDataBase();
}

// Steps: both connections, the three merges, the merge file complete on the disk. False
// when the update stops here, with how it stopped in stop (the error state is shown by
// then).
bool DataBaseUpdate::RunMergePlan(const QString& mergePath, UpdateOutcome& stop) {
    FProgress.IncProgr();
    DataConnection oldConnection;
    if (!oldConnection.Open(FDataBasePath)) {
        AddUpdateLog(CannotConnectLog(oldConnection.ErrorText(), FDataBasePath));
        FProgress.ShowCritical(CannotConnectMessage(oldConnection.ErrorText()));
        FProgress.ErrProgr();
        return false;
    }
    FProgress.IncProgr();
    DataConnection newConnection;
    QString copyError;
    const bool copied = updatefiles::CopyFileSafely(FNewDataBasePath, mergePath, &copyError);
    if (copied)
        FProgress.AtPoint(UpdatePoint::TemporaryCopyMade, 0);
    if (!copied || !newConnection.Open(mergePath) || !PrepareMergeConnection(newConnection)) {
        const QString error = copied ? newConnection.ErrorText() : copyError;
        AddUpdateLog(CannotConnectLog(error, FNewDataBasePath));
        // A copy that is not a database: the shipped file itself is damaged. A copy that
        // could not be written says nothing about it.
        const QString aside = copied ? SetShippedDataBaseAside() : QString();
        FProgress.ShowCritical(CannotConnectMessage(error) +
                               (aside.isEmpty() ? QString() : QStringLiteral("\r\n") + aside));
        FProgress.ErrProgr();
        return false;
    }
    FProgress.IncProgr();

    if (!MergeTables(newConnection, oldConnection, stop))
        return false;
    newConnection.Close();
    oldConnection.Close();
    if (const QString problem = MergedDataBaseCheck::Problem(mergePath, FDataBasePath);
        !problem.isEmpty()) {
        QFile::remove(mergePath); // before the message, which may wait long for the user
        RejectShippedDataBase(QStringLiteral("Объединённая база не прошла проверку: ") + problem +
                              QStringLiteral(". Файл \"") + FDataBasePath +
                              QStringLiteral("\" оставлен без изменений."));
        FProgress.ErrProgr();
        return false;
    }
    if (!updatefiles::SyncFile(mergePath)) {
        AddUpdateLog(QStringLiteral("Не удалось записать на диск файл \"") + mergePath +
                     QStringLiteral("\"."));
        FProgress.ErrProgr();
        return false;
    }
    FProgress.AtPoint(UpdatePoint::MergeWritten, 0);
    return true;
}

// The three merges in one transaction of the merge file. False, with how the update
// stopped in stop, when the user stops after a merge error or the rows cannot be committed.
bool DataBaseUpdate::MergeTables(DataConnection& newConnection, DataConnection& oldConnection,
                                 UpdateOutcome& stop) {
    QSqlDatabase newDb = newConnection.Database();
    newDb.transaction();
    TableMerger merger(newDb, oldConnection.Database(), FProgress,
                       [this](const QString& m) { AddUpdateLog(m); });
    const bool merged =
        merger.MergeTablesByKey(QStringLiteral("data"), QStringLiteral("data"),
                                QStringLiteral("DID"), MergeCatalog) &&
        merger.AppendTableRows(QStringLiteral("costumers"), QStringLiteral("costumers"),
                               MergeCostumers) &&
        merger.AppendTableRows(QStringLiteral("archive"), QStringLiteral("archive"), MergeArchive);
    if (!merged && FProgress.AskAbortAfterMergeError()) {
        stop = UpdateOutcome::Aborted;
        return false;
    }
    if (newDb.commit())
        return true;
    const QString error = newDb.lastError().text();
    AddUpdateLog(error);
    FProgress.ShowCritical(error);
    FProgress.ErrProgr();
    return false;
}

// The note that names the old database's second name comes first, then that name (a hard
// link), then the merged file takes the working name in one step; the shipped database
// and the note go last.
UpdateOutcome DataBaseUpdate::ReplaceWorkingDataBase() {
    const QString mergePath = MergePath();
    const QString oldName = updatefiles::NextOldDataBaseName(FDataBasePath);
    QString error;
    if (!WriteMergedNote(oldName, &error) ||
        !updatefiles::SetAside(FDataBasePath, oldName, &error)) {
        AddUpdateLog(QStringLiteral("Файл \"") + FDataBasePath +
                     QStringLiteral(" не может быть переименнован в ") + oldName +
                     QStringLiteral(". #") + error);
        RemoveUnfinishedMerge();
        return Fail();
    }
    updatefiles::SyncFolderOf(oldName);
    FProgress.AtPoint(UpdatePoint::OldSetAside, 0);
    AddUpdateLog(RenamedText(FDataBasePath, oldName));

    if (updatefiles::ReplaceFile(mergePath, FDataBasePath, &error)) {
        updatefiles::SyncFolderOf(FDataBasePath);
        FProgress.AtPoint(UpdatePoint::Replaced, 0);
        AddUpdateLog(RenamedText(FNewDataBasePath, FDataBasePath));
        RemoveShippedDataBase();
        FLog.Close();
        FProgress.EndProgr();
        return UpdateOutcome::Done;
    }
    // Data.db was never replaced: the old file keeps its working name, and its second
    // name is dropped again.
    AddUpdateLog(QStringLiteral("Файл \"") + FNewDataBasePath +
                 QStringLiteral(" не может быть переименнован в ") + FDataBasePath +
                 QStringLiteral(". #") + error);
    if (RemoveUnfinishedMerge())
        AddUpdateLog(QStringLiteral("Файл \"") + oldName +
                     QStringLiteral(" переименнован обратно в ") + FDataBasePath);
    else
        AddUpdateLog(QStringLiteral("Файл \"") + oldName +
                     QStringLiteral(" не может быть переименнован в ") + FDataBasePath);
    return Fail();
}

bool DataBaseUpdate::WriteMergedNote(const QString& oldName, QString* error) {
    QFile note(MergedNotePath());
    if (!note.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        note.write((oldName + QChar('\n') + updatefiles::FileIdentity(FNewDataBasePath)).toUtf8()) <
            0 ||
        !note.flush()) {
        if (error)
            *error = note.errorString();
        note.close();
        QFile::remove(MergedNotePath());
        return false;
    }
    note.close();
    updatefiles::SyncFile(MergedNotePath());
    updatefiles::SyncFolderOf(MergedNotePath());
    FProgress.AtPoint(UpdatePoint::MarkerWritten, 0);
    return true;
}

void DataBaseUpdate::RejectShippedDataBase(const QString& problem) {
    AddUpdateLog(problem);
    const QString aside = SetShippedDataBaseAside();
    FProgress.ShowCritical(problem + QStringLiteral("\r\n") + aside);
}

// A shipped database that failed would bring the same error back at every start: it
// moves aside under a numbered name, where it stays for a look by hand.
QString DataBaseUpdate::SetShippedDataBaseAside() {
    const QString name =
        updatefiles::NextNumberedName(FNewDataBasePath, QStringLiteral(".damaged-"));
    QString error;
    QString text;
    if (updatefiles::RenameNoReplace(FNewDataBasePath, name, &error)) {
        updatefiles::SyncFolderOf(name);
        text = QStringLiteral("Файл \"") + FNewDataBasePath +
               QStringLiteral("\" не годится для обновления и переименован в \"") + name +
               QStringLiteral("\"; при следующем запуске обновление не повторится.");
    } else {
        text = QStringLiteral("Файл \"") + FNewDataBasePath +
               QStringLiteral("\" не годится для обновления, но не может быть переименован в \"") +
               name + QStringLiteral("\": ") + error +
               QStringLiteral(". Удалите или замените его, иначе обновление повторится при "
                              "следующем запуске.");
    }
    AddUpdateLog(text);
    return text;
}

void DataBaseUpdate::RemoveShippedDataBase() {
    QFile::remove(FNewDataBasePath);
    updatefiles::SyncFolderOf(FNewDataBasePath);
    FProgress.AtPoint(UpdatePoint::NewRemoved, 0);
    QFile::remove(MergedNotePath());
    updatefiles::SyncFolderOf(MergedNotePath());
}
