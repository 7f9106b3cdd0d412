/*
 * Replaces a file's whole content without ever leaving it half-written. Write resolves a link to
 * its real target, then writes and syncs the bytes into a temporary file beside that target,
 * giving it the target's mode. Only after a clean close does it rename that file over the target
 * and sync the folder. The first errno seen is kept and turned into text by Fail and ReasonText.
 */
#include "SafeFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a path names, following a link so the link itself stays in place.
QString ResolvedTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFileInfo(info.symLinkTarget()).absoluteFilePath();
    return info.absoluteFilePath();
}

// The mode a new file gets: the existing target's, or read-write by the process's umask.
mode_t ModeForNewFile(const QByteArray& target) {
    struct stat st {};
    if (::stat(target.constData(), &st) == 0)
        return st.st_mode & 07777;
    // The umask can only be read by setting it, so it is restored at once; a mask of 022 gives
    // 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        // A short write is continued: 10000 bytes with 4096 written leaves 5904 to go from the
        // advanced pointer.
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Zero bytes written would repeat forever, so it is reported as a full disk to give the
        // caller an errno.
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Syncing is not offered by every file system; only a real failure counts.
bool SyncFile(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

void SyncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString SafeFileWriter::ReasonText(int errorCode) {
    switch (errorCode) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске недостаточно места");
    case EFBIG:
        return QStringLiteral("превышен допустимый размер файла");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на запись");
    case EROFS:
        return QStringLiteral("диск доступен только для чтения");
    case EISDIR:
        return QStringLiteral("на месте файла находится папка");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("папка не найдена");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    default:
        return QStringLiteral("системная ошибка %1").arg(errorCode);
    }
}

bool SafeFileWriter::Fail(const QString& path, int errorCode, QString* error) {
    if (error)
        *error = QStringLiteral("Не удалось записать файл «%1»: %2.")
                     .arg(QDir::toNativeSeparators(path), ReasonText(errorCode));
    return false;
}

bool SafeFileWriter::Write(const QString& path, const QByteArray& data, QString* error) {
    const QString target = ResolvedTarget(path);
    if (QFileInfo(target).isDir())
        return Fail(path, EISDIR, error);
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    QByteArray temp = folder + "/.~drevar-XXXXXX";
    // mkostemp fills in the XXXXXX of temp in place; the temporary file sits in the target's
    // folder so the rename stays on one file system.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(path, errno, error);
    int failure = 0;
    if (::fchmod(fd, ModeForNewFile(targetName)) != 0 ||
        !WriteAll(fd, data.constData(), data.size()) || !SyncFile(fd))
        failure = errno;
    // close runs after any earlier failure too, so the descriptor is released; its errno counts
    // only when nothing failed before it.
    if (::close(fd) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temp.constData(), targetName.constData()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temp.constData());
        return Fail(path, failure, error);
    }
    // Makes the rename durable; a failure here is ignored because the target is already replaced.
    SyncFolder(folder);
    return true;
}
