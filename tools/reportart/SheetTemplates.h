// The four print sheet templates (the program's XML template format), laid out as A4 workshop
// drawing sheets; the dimension memos are placed from the drawings' own dimension lines.
#pragma once

#include "ArtFolder.h"

#include <QList>
#include <QString>

namespace art {

// Writes I1.fr3, I3.fr3, I2.fr3 and I4.fr3 into dir; false with a reason.
bool WriteTemplates(const QList<ArtFolder>& folders, const QString& dir, QString* error);

} // namespace art
