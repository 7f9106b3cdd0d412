// What the drawings of a plywood box on cleats show: the overlay pictures of the report
// folder "Report/I-2" laid over its base bitmap for the page's two-view drawing and for the
// two views of the print sheet, chosen by the options of a design record, in drawing order.
#pragma once

#include "BoxRecordI2.h"

#include <QString>
#include <QStringList>

namespace I2 {

// The folder of the family's drawings, relative to the program folder.
QString DrawingFolder();

// Handles made of wood: handles wanted and the wooden kind chosen.
bool WoodenHandles(const TMinBoxData& BD);
// Fork-lift runners: wanted, and a type that can carry them (not IV).
bool WithRunners(const TMinBoxData& BD);
// Belts run vertically only for the direction byte 1.
bool VerticalBelts(const TMinBoxData& BD);

// The overlays of the page's drawing: the side view (upper) and the end view (lower).
QStringList PreviewSideOverlays(const TMinBoxData& BD);
QStringList PreviewEndOverlays(const TMinBoxData& BD);
// The overlays of the print sheet's side view and end view (with the size arrows).
QStringList PrintSideOverlays(const TMinBoxData& BD);
QStringList PrintEndOverlays(const TMinBoxData& BD);

} // namespace I2
