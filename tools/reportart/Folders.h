// The four report picture folders, each drawn on one geometry shared by all its overlays so
// that every combination of a design's options composes into one correct drawing. The files go
// into reportDir + "/" + the folder's name (nowhere when reportDir is empty).
#pragma once

#include "ArtFolder.h"

namespace art {

// "Report/I-1" (types I-1, I-2) without skids, "Report/I-34" (I-3, I-4) standing on them.
ArtFolder DrawBoardBoxFolder(bool onSkids, const QString& reportDir);
// "Report/I-2": plywood and hardboard boxes framed by cleats (II-1, III, IV, VI).
ArtFolder DrawFramedBoxFolder(const QString& reportDir);
// "Report/VIII-1": framed panel boxes and the nailed box (VIII-1, VIII-2, VII-1).
ArtFolder DrawPanelBoxFolder(const QString& reportDir);

// The skid base on a sheet of its own: side view and end view with their dimensions.
void DrawSkidSideSheet(ArtCanvas& c);
void DrawSkidEndSheet(ArtCanvas& c);

} // namespace art
