#include "report/PictureComposer.h"

#include "model/NumberText.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QMutex>

namespace {

// Decoded report pictures are kept by path and modification time: a sheet and a preview
// compose the same few dozen files again and again.
struct CachedPicture {
    QDateTime modified;
    QImage image;
};

QImage LoadPicture(const QString& path) {
    static QMutex mutex;
    static QCache<QString, CachedPicture> cache(400 * 1024 * 1024 / 4); // cost in pixels
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const QDateTime modified = info.lastModified();
    QMutexLocker lock(&mutex);
    if (const CachedPicture* hit = cache.object(path); hit && hit->modified == modified)
        return hit->image;
    QImage image(path);
    if (image.isNull())
        return {};
    auto* entry = new CachedPicture{modified, image};
    cache.insert(path, entry, std::max<qsizetype>(1, qsizetype(image.width()) * image.height()));
    return image;
}

} // namespace

PictureComposer::PictureComposer(const QString& appPath, const QString& folder)
    : FAppPath(appPath), FFolder(folder) {}

bool PictureComposer::Start(const QString& baseFile) {
    const QString relative = FFolder + QLatin1Char('/') + baseFile;
    FFiles = {relative};
    FImage =
        LoadPicture(FAppPath + QLatin1Char('/') + relative).convertToFormat(QImage::Format_ARGB32);
    return !FImage.isNull();
}

void PictureComposer::Overlay(const QString& file) {
    const QString relative = FFolder + QLatin1Char('/') + file;
    FFiles << relative;
    const QImage overlay = LoadPicture(FAppPath + QLatin1Char('/') + relative);
    if (!overlay.isNull() && !FImage.isNull())
        DrawPngAlpha(0, 0, overlay, FImage);
}
