/*
 * Carries out the update's file steps with POSIX calls: each public function turns the Qt path
 * into the file system's encoding, calls the system, and on failure puts the system's text for
 * errno into *error when error is not null. SetAside and CopyFileSafely both copy through
 * CopyBytes into "to.part" (first removing any leftover of that name) and then move it into place.
 * SetAside does this with RenameNoReplace, so an existing file is never replaced, and
 * CopyFileSafely does it with ReplaceFile, an atomic overwrite. The sync functions open a
 * descriptor only to fsync it.
 */
#include "UpdateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updatefiles {

namespace {

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Always returns false, so a caller can end a step with "return Fail(errno, error)"; error may be
// null.
bool Fail(int code, QString* error) {
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
}

bool SyncDescriptorOf(const QByteArray& path, int flags) {
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Loops because write may take fewer bytes than asked or be interrupted; a write of zero bytes
// counts as failure, so the loop cannot spin forever.
bool WriteAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// Copies the bytes of from into a new file at to (which must not exist) and flushes it.
bool CopyBytes(const QByteArray& from, const QByteArray& to, QString* error) {
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return Fail(errno, error);
    // O_EXCL makes the open fail when to already exists, so no file of that name is ever
    // overwritten here.
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return Fail(code, error);
    }
    static constexpr size_t BufferSize = 1 << 20;
    QByteArray buffer(BufferSize, Qt::Uninitialized);
    int code = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), BufferSize);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            code = errno;
            break;
        }
        if (got == 0)
            break;
        if (!WriteAll(out, buffer.constData(), got)) {
            // When errno is 0 (a write that returned zero bytes), EIO is reported instead.
            code = errno ? errno : EIO;
            break;
        }
    }
    // The copy is flushed before it is closed, so it is on the disk before a caller moves it into
    // place. A failing close is reported only when nothing failed earlier, and on any failure the
    // partial file is removed.
    if (code == 0 && ::fsync(out) != 0)
        code = errno;
    ::close(in);
    if (::close(out) != 0 && code == 0)
        code = errno;
    if (code == 0)
        return true;
    ::unlink(to.constData());
    return Fail(code, error);
}

} // namespace

QString NextNumberedName(const QString& base, const QString& separator) {
    // Tries n = 1, 2, … in turn, and a dangling symbolic link also counts as taken. Example: with
    // "db_old_1" present, base "db" gives "db_old_2".
    for (qint64 n = 1;; ++n) {
        const QString name = base + separator + QString::number(n);
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            return name;
    }
}

QString NextOldDataBaseName(const QString& base) {
    return NextNumberedName(base, QStringLiteral("_old_"));
}

bool RenameNoReplace(const QString& from, const QString& to, QString* error) {
    const QByteArray source = Native(from);
    const QByteArray target = Native(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    // EINVAL or ENOSYS mean the exclusive move is not available here; any other error, EEXIST
    // included, fails the step.
    if (errno != EINVAL && errno != ENOSYS)
        return Fail(errno, error);
    // A file system without the exclusive move: a second name, then drop the first. A
    // stop in between leaves the file under both names, never under none.
    if (::link(source.constData(), target.constData()) != 0)
        return Fail(errno, error);
    if (::unlink(source.constData()) != 0)
        return Fail(errno, error);
    return true;
}

bool ReplaceFile(const QString& from, const QString& to, QString* error) {
    if (std::rename(Native(from).constData(), Native(to).constData()) != 0)
        return Fail(errno, error);
    return true;
}

bool SetAside(const QString& from, const QString& to, QString* error) {
    const QByteArray source = Native(from);
    const QByteArray target = Native(to);
    // A hard link copies no data and leaves from under its own name. Only the listed errors (no
    // links on this file system or across devices) lead to the full copy.
    if (::link(source.constData(), target.constData()) == 0)
        return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK)
        return Fail(errno, error);
    const QString temporary = to + QStringLiteral(".part");
    ::unlink(Native(temporary).constData());
    if (!CopyBytes(source, Native(temporary), error))
        return false;
    // An existing to stops the step here, and the temporary copy is removed.
    if (!RenameNoReplace(temporary, to, error)) {
        ::unlink(Native(temporary).constData());
        return false;
    }
    return true;
}

bool CopyFileSafely(const QString& from, const QString& to, QString* error) {
    const QString temporary = to + QStringLiteral(".part");
    ::unlink(Native(temporary).constData());
    if (!CopyBytes(Native(from), Native(temporary), error))
        return false;
    if (!ReplaceFile(temporary, to, error)) {
        ::unlink(Native(temporary).constData());
        return false;
    }
    return true;
}

bool RemoveFile(const QString& path, QString* error) {
    if (::unlink(Native(path).constData()) != 0)
        return Fail(errno, error);
    return true;
}

QString FileIdentity(const QString& path) {
    struct stat st {};
    if (::stat(Native(path).constData(), &st) != 0)
        return QString();
    // Joins device, inode, size and modification time as "dev:ino:size:sec.nsec", for example
    // "64:12:4096:100.5".
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_mtim.tv_sec)
        .arg(st.st_mtim.tv_nsec);
}

bool SameFile(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    // The same device and inode mean the same file; false when either name cannot be read.
    return ::stat(Native(a).constData(), &sa) == 0 && ::stat(Native(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SyncFile(const QString& path) {
    return SyncDescriptorOf(Native(path), O_RDONLY);
}

bool SyncFolderOf(const QString& path) {
    // Flushing the folder makes the renames, links and removals in it last across a power cut.
    return SyncDescriptorOf(Native(QFileInfo(path).absolutePath()), O_RDONLY | O_DIRECTORY);
}

} // namespace updatefiles
