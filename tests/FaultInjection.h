// Ways to make a file write fail, for the tests of every writer: a full disk (a file-size
// limit on this process), a read-only folder, and a folder standing where the file should be
// (the faults themselves are DiskFaults.h's).
#pragma once

#include <QString>
#include <functional>

namespace testsupport {

enum class WriteFault { DiskFull, ReadOnlyFolder, FolderInPlace };

const char* WriteFaultName(WriteFault fault);

// Runs write while fault is in force on the file target (its folder must exist; a folder in
// place of the file replaces what is there) and gives what write returned. Only write runs under
// the fault; setting it up and taking it away afterwards happens here.
bool WriteUnderFault(WriteFault fault, const QString& target, const std::function<bool()>& write);

// Every file of a folder (hidden ones too), for checking that a failed write left nothing.
QStringList FilesIn(const QString& folder);

} // namespace testsupport
