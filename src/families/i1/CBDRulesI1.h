// The rules the input page applies to a board panel box design when it reads it: selector
// choices resolved through the catalog groups, the per-type rules, the name fields and the
// derived values. The page and the command-line calculator share them.
#pragma once

#include "BoxRecordI1.h"

#include "model/CBDResult.h"
#include "model/CatalogIds.h"
#include "model/DBLinks.h"

class Catalog;

namespace I1 {

// The problem text shown when the page refuses a design.
QString CBDFailureText();

// The runner length of the record: BoxL + 2 x TimberInsideW + 2 x BoardL + 2 x the end-frame
// plank thickness, the thickness held as a 32-bit float.
long double TimberOutLength(const TMinBoxData& BD);

// The first two checks of the page's reading: the board and belt sizes, then the inner box
// sizes, all greater than 0.
bool BoardSizesPositive(const TMinBoxData& BD);
bool BoxSizesPositive(const TMinBoxData& BD);
// The record field that fails those checks first (board and belt sizes, then the inner
// sizes, in the page's reading order), or empty when none does.
QString RefusedSizeField(const TMinBoxData& BD);

// Applies the page's reading rules to BD for its type. A DID not in its group becomes the
// group's first item, a choice position outside its list the first position. Returns the
// page's refusal (and leaves the fields after the failing step as they were): a non-positive
// board, belt or box size, or an empty catalog group. A catalog lookup error (the tape row)
// comes out as CalcError.
CBDResult ApplyCBDRules(TMinBoxData& BD, const TDBLinks& links, const Catalog& catalog);

} // namespace I1
