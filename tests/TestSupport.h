// Small helpers shared by the test programs: scratch folders and paths.
#pragma once
#include <QString>

namespace testsupport {

// A fresh empty folder below the system temp folder, with a trailing '/'.
QString MakeScratchDir(const QString& prefix);

} // namespace testsupport
