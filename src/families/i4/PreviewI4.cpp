/*
 * Draws the two-view preview onto a white canvas ViewSize wide and twice as tall. Each view is
 * composed from the family's base bitmap and its overlays, scaled to a ViewSize square and painted
 * at y = index·height: the side view at 0, the end view at 366.
 */
#include "PreviewI4.h"

#include "DrawingI4.h"

#include "model/MessageSink.h"
#include "report/PictureComposer.h"

#include <QPainter>

using namespace I4;

namespace {

// The error numbers of the two views: the side view is [10], the end view [11].
constexpr int FirstViewError = 10;

} // namespace

PreviewI4::PreviewI4(const QString& appPath, const TMinBoxData& BD, TBoxType type, QImage canvas)
    : FAppPath(appPath), FBD(BD), FType(type),
      FImage(PictureComposer::WhiteCanvas(std::move(canvas), ViewSize, 2 * ViewSize)) {}

// The && means a failed side view leaves the end view undrawn.
bool PreviewI4::Draw() {
    return DrawView(0, PreviewSideOverlays(FBD, FType)) &&
           DrawView(1, PreviewEndOverlays(FBD, FType));
}

bool PreviewI4::DrawView(int index, const QStringList& overlays) {
    PictureComposer view(FAppPath, DrawingFolder(), QSize(ViewSize, ViewSize),
                         Qt::IgnoreAspectRatio);
    // The error number is 10 for the side view and 11 for the end view.
    if (!view.Start()) {
        MessageSink::Show(
            QStringLiteral("Древар"),
            QStringLiteral("Ошибка в рисовании [%1]\r\n").arg(FirstViewError + index) +
                UnreadableDrawingText(view.Files().value(0)),
            MessageIcon::Error);
        return false;
    }
    for (const QString& overlay : overlays)
        view.Overlay(overlay);
    const QImage scaled =
        view.Image().scaled(ViewSize, ViewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&FImage);
    painter.drawImage(0, index * scaled.height(), scaled);
    // Files are recorded only for views that were drawn, so after a failure Files() holds fewer
    // lists.
    FFiles << view.Files();
    return true;
}
