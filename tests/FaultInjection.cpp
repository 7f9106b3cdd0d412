/*
 * Sets up one of three write faults around a caller's write callback and names each fault for test
 * output. The DiskFull and ReadOnlyFolder helpers from DiskFaults.h are scoped objects, so each of
 * those faults is lifted when its case block ends, right after write returns.
 */
#include "FaultInjection.h"

#include "DiskFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace testsupport {

const char* WriteFaultName(WriteFault fault) {
    switch (fault) {
    case WriteFault::DiskFull:
        return "disk full";
    case WriteFault::ReadOnlyFolder:
        return "read-only folder";
    case WriteFault::FolderInPlace:
        return "folder in place of the file";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

bool WriteUnderFault(WriteFault fault, const QString& target, const std::function<bool()>& write) {
    switch (fault) {
    case WriteFault::DiskFull: {
        diskfaults::FileSizeLimit limit(64);
        if (!limit.Active())
            throw std::runtime_error("the file-size limit cannot be set");
        return write();
    }
    case WriteFault::ReadOnlyFolder: {
        diskfaults::ReadOnlyPath readOnly(QFileInfo(target).absolutePath());
        if (!readOnly.Active())
            throw std::runtime_error("the folder cannot be made read-only");
        return write();
    }
    case WriteFault::FolderInPlace:
        // The file is removed first because mkpath cannot make a folder under the name of an
        // existing file.
        QFile::remove(target);
        if (!QDir().mkpath(target))
            throw std::runtime_error("no folder can be made in place of the file");
        return write();
    }
    // Also reached only for a value outside the enumerators; then write runs with no fault.
    return write();
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace testsupport
