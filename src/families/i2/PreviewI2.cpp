/*
 * Draws the page preview on a white 366 by 732 canvas: the side view is composed and scaled into
 * the upper square and the end view into the lower one. A view that fails gets its own warning,
 * and the other view is still drawn.
 */
#include "PreviewI2.h"

#include "DrawingI2.h"

#include "model/MessageSink.h"
#include "report/PictureComposer.h"

#include <QPainter>

namespace {

void ShowDrawingError(const QString& text) {
    MessageSink::Show(QStringLiteral("Древар"), text, MessageIcon::Warning);
}

} // namespace

PreviewI2::PreviewI2(const QString& appPath, QImage canvas)
    : FAppPath(appPath), FImage(std::move(canvas)) {}

void PreviewI2::Draw(const I2::TMinBoxData& BD) {
    FImage = PictureComposer::WhiteCanvas(std::move(FImage), ViewSize, 2 * ViewSize);
    // Clearing the list here keeps Files() to this drawing's two entries, upper view first.
    FFiles.clear();
    if (!DrawView(I2::PreviewSideOverlays(BD), 0))
        ShowDrawingError(QStringLiteral("Ошибка в отрисовке боковой части ящика"));
    if (!DrawView(I2::PreviewEndOverlays(BD), ViewSize))
        ShowDrawingError(QStringLiteral("Ошибка в отрисовке тыльной части ящика"));
}

bool PreviewI2::DrawView(const QStringList& overlays, int top) {
    // Each view is composed inside a 366 by 366 box that keeps its aspect ratio, then scaled again
    // to fit the square.
    PictureComposer composer(FAppPath, I2::DrawingFolder(), QSize(ViewSize, ViewSize),
                             Qt::KeepAspectRatio);
    const bool started = composer.Start();
    if (started) {
        for (const QString& file : overlays)
            composer.Overlay(file);
        QPainter painter(&FImage);
        painter.drawImage(0, top,
                          composer.Image().scaled(ViewSize, ViewSize, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation));
    }
    // The file list is kept even when the view failed to start, so Files() always has one entry
    // per view.
    FFiles << composer.Files();
    return started;
}
