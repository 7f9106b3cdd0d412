#include "ArtFolder.h"

#include "PngWriter.h"

#include <QDir>

namespace art {

ArtFolder::ArtFolder(const QString& name) : FName(name) {}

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
        if (std::abs(d.x()) > 1 || std::abs(d.y()) > 1 || known->side != it->side)
            FConflicts << file + ": " + it.key();
    }
    FFiles.insert(file, canvas.Finish());
}

void ArtFolder::AddBase() {
    QImage base(Size, Size, QImage::Format_RGB888);
    base.fill(Qt::white);
    FFiles.insert(QStringLiteral("Front.bmp"), base);
}

Anchor ArtFolder::Label(const QString& label) const {
    return FLabels.value(label);
}

bool ArtFolder::Save(const QString& dir, QString* failed) const {
    if (!QDir().mkpath(dir)) {
        *failed = dir;
        return false;
    }
    for (auto it = FFiles.cbegin(); it != FFiles.cend(); ++it) {
        const QString path = dir + QLatin1Char('/') + it.key();
        const bool bmp = it.key().endsWith(QLatin1String(".bmp"));
        if (!(bmp ? it.value().save(path, "BMP") : WritePng(it.value(), path))) {
            *failed = path;
            return false;
        }
    }
    return true;
}

} // namespace art
