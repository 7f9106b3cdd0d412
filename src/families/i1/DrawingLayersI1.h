// The pictures a board panel box drawing is layered from: the picture folder of the type and,
// for each view of the page preview and of the print sheet, the overlay files in drawing order
// as the design's options choose them.
#pragma once

#include "BoxRecordI1.h"

#include <QString>
#include <QStringList>

namespace I1 {

// "Report/I-1" for the box types on a board bottom, "Report/I-34" for those on runners.
QString PictureFolder(TBoxType type);
// Handles that are made of boards (both the handles and their wooden kind chosen).
bool WoodenHandles(const TMinBoxData& BD);

// The page preview: the side view and the end view.
QStringList PreviewSideLayers(const TMinBoxData& BD);
QStringList PreviewEndLayers(const TMinBoxData& BD);
// The print sheet: "PictureSide", "PictureFront" and, for the boxes on runners, the two
// pictures of the skid sheet ("Picture1", "Picture2").
QStringList PrintSideLayers(const TMinBoxData& BD);
QStringList PrintFrontLayers(const TMinBoxData& BD);
QStringList SkidSheetLayers(int picture); // picture 1 or 2

} // namespace I1
