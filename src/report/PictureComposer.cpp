/*
 * Builds a drawing view by loading a folder's base bitmap, laying overlays over it with
 * DrawPngAlpha and handing the result to a report picture object. Start must come first: it resets
 * the file lists and, for a sized composer, derives the scale factors from the base's full size.
 * Load then applies those factors to every later file, so the overlays match the scaled base.
 * Every file is read through LoadPicture, which shares one process-wide cache guarded by a mutex.
 */
#include "report/PictureComposer.h"

#include "TReport.h"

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

// A file decoded at its own size (`size` empty) or scaled smoothly to `size`.
QImage LoadPicture(const QString& path, QSize size = QSize()) {
    static QMutex mutex;
    // The cost limit is 400 MiB of 4-byte pixels, 104857600 pixels. Each entry costs its width
    // times its height, and at least 1.
    static QCache<QString, CachedPicture> cache(400 * 1024 * 1024 / 4); // cost in pixels
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    const QDateTime modified = info.lastModified();
    // A scaled copy gets its own key, such as "a.bmp@300x200", so the full-size and scaled decodes
    // of one file are cached side by side.
    const QString key = size.isValid()
                            ? path + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height())
                            : path;
    {
        QMutexLocker lock(&mutex);
        // An entry whose stored modification time differs from the file's counts as a miss, so an
        // edited file is decoded again.
        if (const CachedPicture* hit = cache.object(key); hit && hit->modified == modified)
            return hit->image;
    }
    // A scaled request first loads the file at full size through this same function, which caches
    // that decode too. The mutex is not held while decoding.
    QImage image = size.isValid() ? LoadPicture(path) : QImage(path);
    if (image.isNull())
        return {};
    if (size.isValid() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QMutexLocker lock(&mutex);
    auto* entry = new CachedPicture{modified, image};
    cache.insert(key, entry, std::max<qsizetype>(1, qsizetype(image.width()) * image.height()));
    return image;
}

} // namespace

PictureComposer::PictureComposer(const QString& appPath, const QString& folder)
    : FAppPath(appPath), FFolder(folder) {}

PictureComposer::PictureComposer(const QString& appPath, const QString& folder, QSize size,
                                 Qt::AspectRatioMode mode)
    : FAppPath(appPath), FFolder(folder), FSize(size), FMode(mode) {}

QImage PictureComposer::Load(const QString& relative) const {
    const QString path = FAppPath + QLatin1Char('/') + relative;
    if (!FSize.isValid())
        return LoadPicture(path);
    const QImage full = LoadPicture(path);
    if (full.isNull())
        return {};
    // Layers are scaled by the base's factors, not fitted to FSize. A 900x600 base in a 300x300
    // box with aspect ratio kept becomes 300x200, giving factors of 1/3, so a 450x300 overlay
    // becomes 150x100.
    const QSize scaled(std::max(1, qRound(full.width() * FScaleX)),
                       std::max(1, qRound(full.height() * FScaleY)));
    return LoadPicture(path, scaled);
}

bool PictureComposer::Start(const QString& baseFile) {
    const QString relative = FFolder + QLatin1Char('/') + baseFile;
    FFiles = {relative};
    FUnreadable.clear();
    // The factors stay 1 when the base cannot be read; Load below then returns an empty image as
    // well.
    FScaleX = FScaleY = 1.0;
    if (FSize.isValid()) {
        const QImage full = LoadPicture(FAppPath + QLatin1Char('/') + relative);
        if (!full.isNull()) {
            const QSize target = full.size().scaled(FSize, FMode);
            FScaleX = double(target.width()) / full.width();
            FScaleY = double(target.height()) / full.height();
        }
    }
    // The base is converted to one known format before the overlays are drawn into it.
    FImage = Load(relative).convertToFormat(QImage::Format_ARGB32);
    return !FImage.isNull();
}

QImage PictureComposer::WhiteCanvas(QImage reuse, int width, int height) {
    QImage canvas = std::move(reuse);
    // isDetached is false when another QImage shares the memory. Filling it would then change that
    // image too, so a new one is made instead.
    if (canvas.width() != width || canvas.height() != height ||
        canvas.format() != QImage::Format_RGB32 || !canvas.isDetached())
        canvas = QImage(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

void PictureComposer::Overlay(const QString& file) {
    const QString relative = FFolder + QLatin1Char('/') + file;
    FFiles << relative;
    const QImage overlay = Load(relative);
    if (overlay.isNull())
        FUnreadable << relative;
    else if (!FImage.isNull())
        DrawPngAlpha(0, 0, overlay, FImage);
}

bool PictureComposer::PlaceInto(TReport& report, const QString& name) const {
    // Unreadable files are noted only after the picture has been placed.
    if (!report.SetPicture(name, FImage, FFiles))
        return false;
    for (const QString& file : FUnreadable)
        report.NoteUnreadablePicture(file);
    return true;
}
