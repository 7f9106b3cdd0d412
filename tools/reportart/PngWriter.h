// Writes an ARGB32 picture as an 8-bit RGBA PNG with unfiltered rows and fast deflate. The
// report overlays are large and mostly empty; the general PNG writer spends most of the
// generator's time choosing row filters for them.
#pragma once

#include <QImage>
#include <QString>

namespace art {

bool WritePng(const QImage& image, const QString& path);

} // namespace art
