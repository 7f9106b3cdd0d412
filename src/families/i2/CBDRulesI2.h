// The rules the family's input page applies when it reads a design: selector choices that
// must name an item of their catalog group, the per-type options, the values derived from
// the catalog and the name fields. Shared by the page and the command-line calculator.
#pragma once

#include "BoxRecordI2.h"

#include "model/CBDResult.h"
#include "model/DBLinks.h"

class Catalog;

namespace I2 {

// Brings BD to what showing it on the page and reading it back would store: selector
// choices outside their catalog group become the group's first item, the belt and runner
// counts stay within the counters' 1..100, the name fields take the controls' texts.
// Returns CBDOk or the page's refusal: CBDBadBoard, CBDBadSize (nothing is changed then);
// CBDNoMaterial (board type or sheet), CBDNoHandle, CBDNoFastening (lock, tape or staple)
// with the fields read before kept changed. A tape the catalog lacks keeps its last width.
CBDResult ApplyCBDRules(TMinBoxData& BD, const TDBLinks& links, const Catalog& catalog);

// The record field that fails the first two checks of the reading first (board and belt
// sizes, then the inner sizes, each above 0, in the page's reading order), or empty.
QString RefusedSizeField(const TMinBoxData& BD);

// The caption of the wooden-handles option.
QString WoodenHandlsCaption();

} // namespace I2
