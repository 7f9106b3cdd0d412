// Which pictures of the family I-4 drawings make up each view: the overlays laid over the
// folder's base bitmap for the page preview and for the eight pictures of the print sheet,
// chosen from the record's type and options, in drawing order.
#pragma once

#include "BoxRecordI4.h"

#include <QString>
#include <QStringList>

namespace I4 {

// The folder of the family's drawings, relative to the program folder.
QString DrawingFolder();

// The text of a drawing error when the base bitmap `file` (relative) cannot be read.
QString UnreadableDrawingText(const QString& file);

// The page preview: the side view (upper) and the end view (lower).
QStringList PreviewSideOverlays(const TMinBoxData& BD, TBoxType type);
QStringList PreviewEndOverlays(const TMinBoxData& BD, TBoxType type);

// One picture object of the print sheet with its overlays.
struct SheetPicture {
    QString Name;
    QStringList Overlays;
};
// The eight pictures in filling order; a picture's index is the number its drawing error
// names ("[00]" … "[07]").
QList<SheetPicture> SheetPictures(const TMinBoxData& BD, TBoxType type);

} // namespace I4
