/*
 * Collects the pictures of one folder. Add gives each overlay a fresh ArtCanvas and runs the
 * caller's draw function on it. It then merges that canvas's dimension anchors into FLabels and
 * writes the finished image through Write. The first anchor seen for a label is kept; later ones
 * that differ are listed as conflicts. Write failures are listed in FFailed and do not stop the
 * folder.
 */
#include "ArtFolder.h"

#include "PngWriter.h"

#include <QDir>

namespace art {

ArtFolder::ArtFolder(const QString& name, const QString& outputDir)
    : FName(name), FOutputDir(outputDir) {
    // A failed mkpath is recorded, and later writes are still tried.
    if (!FOutputDir.isEmpty() && !QDir().mkpath(FOutputDir))
        FFailed << FOutputDir;
}

void ArtFolder::Write(const QString& file, const QImage& image) {
    FFiles << file;
    if (FOutputDir.isEmpty())
        return;
    const QString path = FOutputDir + QLatin1Char('/') + file;
    // Files ending in .bmp use Qt's BMP writer; every other file goes through WritePng.
    const bool bmp = file.endsWith(QLatin1String(".bmp"));
    if (!(bmp ? image.save(path, "BMP") : WritePng(image, path)))
        FFailed << path;
}

void ArtFolder::Add(const QString& file, const std::function<void(ArtCanvas&)>& draw) {
    ArtCanvas canvas;
    draw(canvas);
    for (auto it = canvas.Labels().cbegin(); it != canvas.Labels().cend(); ++it) {
        const auto known = FLabels.constFind(it.key());
        if (known == FLabels.cend()) {
            FLabels.insert(it.key(), it.value());
            continue;
        }
        const QPointF d = known->at - it->at;
        // Up to 1 px of difference per coordinate is tolerated, but the side must match.
        if (std::abs(d.x()) > 1 || std::abs(d.y()) > 1 || known->side != it->side)
            FConflicts << file + ": " + it.key();
    }
    Write(file, canvas.Finish());
}

void ArtFolder::AddBase() {
    // 24-bit white with no alpha channel.
    QImage base(Size, Size, QImage::Format_RGB888);
    base.fill(Qt::white);
    Write(QStringLiteral("Front.bmp"), base);
}

Anchor ArtFolder::Label(const QString& label) const {
    // An unknown label returns a default Anchor at (0, 0) above; HasLabel tells the two apart.
    return FLabels.value(label);
}

} // namespace art
