/*
 * Draws the input page preview of a board panel box. Draw resets the canvas to a white 366 by 732
 * picture, composes the side and end views from their layer lists, and paints them one above the
 * other. Each view's file list is collected in FFiles.
 */
#include "PreviewI1.h"

#include "DrawingLayersI1.h"

#include "model/MessageSink.h"
#include "report/PictureComposer.h"

#include <QPainter>

namespace {

const char* const kErrorTitle = "Ошибка";
const char* const kSideError = "Ошибка в рисовании боковой части ящика";
const char* const kEndError = "Ошибка в рисовании тыльной части ящика";

} // namespace

PreviewI1::PreviewI1(const QString& appPath, const I1::TMinBoxData& BD, QImage canvas)
    : FAppPath(appPath), FData(BD), FImage(std::move(canvas)) {}

void PreviewI1::Draw() {
    FImage = PictureComposer::WhiteCanvas(std::move(FImage), ViewSize, 2 * ViewSize);
    FFiles.clear();
    if (!DrawView(I1::PreviewSideLayers(FData), 0))
        MessageSink::Show(QString::fromUtf8(kErrorTitle), QString::fromUtf8(kSideError),
                          MessageIcon::Error);
    if (!DrawView(I1::PreviewEndLayers(FData), ViewSize))
        MessageSink::Show(QString::fromUtf8(kErrorTitle), QString::fromUtf8(kEndError),
                          MessageIcon::Error);
}

bool PreviewI1::DrawView(const QStringList& layers, int y) {
    PictureComposer view(FAppPath, I1::PictureFolder(FData.BoxType()), QSize(ViewSize, ViewSize),
                         Qt::IgnoreAspectRatio);
    // The overlays and the file collection run even when the base fails, so Files still lists what
    // was tried; only the painting is skipped.
    const bool based = view.Start();
    for (const QString& layer : layers)
        view.Overlay(layer);
    FFiles << view.Files();
    if (based) {
        QPainter painter(&FImage);
        painter.drawImage(0, y,
                          view.Image().scaled(ViewSize, ViewSize, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
    }
    return based;
}
