// The rules the family's input page applies when it reads a design: selector choices that
// must name an item of their catalog group, the per-type options, the values derived from
// the catalog and the name fields. Shared by the page and the command-line calculator.
#pragma once

#include "BoxRecordI2.h"

#include "model/DBLinks.h"

class Catalog;

namespace I2 {

// Brings BD to what showing it on the page and reading it back would store: selector
// choices outside their catalog group become the group's first item, the belt and runner
// counts stay within the counters' 1..100, the name fields take the controls' texts.
// Returns 0, or the page's refusal code: −1 a board or belt size not above 0, −2 an inner
// size not above 0 (nothing is changed then); −3 no board type or sheet to choose, −4 no
// bought handle, −5 no lock, tape or staple (the fields read before stay changed). catalog
// may be null (no catalog-derived values then).
int ApplyCBDRules(TMinBoxData& BD, const TDBLinks& links, const Catalog* catalog);

// The texts of the runner height choices, by LoaderTypeCID.
QString LoaderTypeName(int32_t index);
// The caption of the wooden-handles option.
QString WoodenHandlsCaption();

} // namespace I2
