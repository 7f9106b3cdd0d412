// Faults the tests inject into the file system, the way a workshop's machine meets them:
// a full disk (a file-size limit, so every write past it fails with EFBIG as a full disk
// fails with ENOSPC) and a file or folder that cannot be changed (immutable, so that it
// holds even for root; a plain chmod for other users). Header only: every test program
// includes it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace diskfaults {

// While it lives, no file of this process grows beyond bytes: a write past the limit
// fails (SIGXFSZ is ignored meanwhile), as on a disk that is full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(off_t bytes) {
        getrlimit(RLIMIT_FSIZE, &FOld);
        FOldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FOld;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        FActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Active() const { return FActive; }

private:
    rlimit FOld{};
    void (*FOldSignal)(int) = SIG_DFL;
    bool FActive = false;
};

// While it lives, the file or folder at path cannot be changed: a folder takes no new,
// removed or renamed entries, a file opens only for reading.
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(const QString& path) : FPath(QFile::encodeName(path)) {
        struct stat st {};
        if (::stat(FPath.constData(), &st) != 0)
            return;
        FMode = st.st_mode & 07777;
        FIsDir = S_ISDIR(st.st_mode);
        ::chmod(FPath.constData(), FIsDir ? 0555 : 0444);
        FImmutable = SetImmutable(true);
        FActive = Refuses();
    }
    ~ReadOnlyPath() {
        if (FImmutable)
            SetImmutable(false);
        ::chmod(FPath.constData(), FMode);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;
    // False when this system lets the path be changed anyway (the test cannot run here).
    bool Active() const { return FActive; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(FPath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    // Tries the change the fault must refuse.
    bool Refuses() const {
        if (FIsDir) {
            const QByteArray probe = FPath + "/.write-probe";
            const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0)
                return true;
            ::close(fd);
            ::unlink(probe.constData());
            return false;
        }
        const int fd = ::open(FPath.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return true;
        ::close(fd);
        return false;
    }

    QByteArray FPath;
    mode_t FMode = 0644;
    bool FIsDir = false;
    bool FImmutable = false;
    bool FActive = false;
};

// The names in folder, sorted, so a test can say no partial file was left behind.
inline QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace diskfaults
