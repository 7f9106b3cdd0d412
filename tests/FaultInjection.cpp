#include "FaultInjection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

namespace {

// A disk that takes only a few bytes more: writes past the limit fail with EFBIG instead of
// ending the process.
class FileSizeLimit {
public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &FOld);
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = FOld;
        limited.rlim_cur = 64;
        if (setrlimit(RLIMIT_FSIZE, &limited) != 0)
            throw std::runtime_error("the file-size limit cannot be set");
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};

// Root writes through any permission, so there the folder is bound onto itself read-only;
// anyone else loses the write permission of the folder.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : FFolder(QFile::encodeName(folder)) {
        if (geteuid() != 0) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return;
        }
        const char* path = FFolder.constData();
        if (mount(path, path, nullptr, MS_BIND, nullptr) != 0)
            throw std::runtime_error("the folder cannot be bound read-only");
        FMounted = true;
        if (mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            throw std::runtime_error("the folder cannot be made read-only");
    }
    ~ReadOnlyFolder() {
        if (FMounted)
            umount2(FFolder.constData(), MNT_DETACH);
        else
            QFile::setPermissions(QFile::decodeName(FFolder), QFileDevice::ReadOwner |
                                                                  QFileDevice::WriteOwner |
                                                                  QFileDevice::ExeOwner);
    }

private:
    QByteArray FFolder;
    bool FMounted = false;
};

} // namespace

const char* WriteFaultName(WriteFault fault) {
    switch (fault) {
    case WriteFault::DiskFull:
        return "disk full";
    case WriteFault::ReadOnlyFolder:
        return "read-only folder";
    case WriteFault::FolderInPlace:
        return "folder in place of the file";
    }
    return "?";
}

bool WriteUnderFault(WriteFault fault, const QString& target, const std::function<bool()>& write) {
    switch (fault) {
    case WriteFault::DiskFull: {
        FileSizeLimit limit;
        return write();
    }
    case WriteFault::ReadOnlyFolder: {
        ReadOnlyFolder readOnly(QFileInfo(target).absolutePath());
        return write();
    }
    case WriteFault::FolderInPlace:
        QFile::remove(target);
        if (!QDir().mkpath(target))
            throw std::runtime_error("no folder can be made in place of the file");
        return write();
    }
    return write();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace testsupport
