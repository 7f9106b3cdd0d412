// The family I-4 rules over the design record that do not need the input page: the
// built-in defaults, the derived runner length, the paint colours and the rules the page
// applies when it reads a design (selector links, per-type rules, derived values).
#pragma once

#include "BoxRecordI4.h"

#include "model/CBDResult.h"
#include "model/CatalogIds.h"
#include "model/DBLinks.h"

#include <QString>
#include <cstdint>

class Catalog;

namespace I4 {

// The built-in defaults of a type; firstCoverDID is the first sheet of the sheet
// selector's group (0 when the group is empty). The runner lengths need the sheet
// thickness from the catalog; without the catalog (or its row) the stored CoverDepth
// is kept.
void SetDefaultRecord(TMinBoxData& BD, TBoxType type, int32_t firstCoverDID,
                      const Catalog* catalog);

// The runner length BoxL + 2·TimberInsideW + 2·FaceD. Sets CoverDepth (the sheet
// thickness of the catalog for VIII-1 and VII-1, 0 for VIII-2) and FaceD on the way.
// A sheet missing from the catalog raises CalcError; with no catalog the stored
// CoverDepth is kept.
long double TimberOutLength(TMinBoxData& BD, TBoxType type, const Catalog* catalog);

// TimberOutLength that keeps the stored CoverDepth when the catalog lacks the sheet.
long double TimberOutLengthOrKeep(TMinBoxData& BD, TBoxType type, const Catalog* catalog);

// The steps of reading a design that the input page runs between its field reads, in this
// order; ApplyCBDRules runs the same steps over a record read without a page.
// The board width and thickness above 0: CBDOk, else CBDBadBoard.
CBDResult CheckBoard(const TMinBoxData& BD);
// The three inner dimensions above 0: CBDOk, else CBDBadSize.
CBDResult CheckInnerSize(const TMinBoxData& BD);
// The record field that fails those two checks first (the board sizes, then the inner
// sizes, in the page's reading order), or empty when none does.
QString RefusedSizeField(const TMinBoxData& BD);
// A board, a sheet and a strip chosen (no negative id): CBDOk, else CBDNoMaterial.
CBDResult CheckMaterials(const TMinBoxData& BD);
// Nails and a stud chosen: CBDOk, else CBDNoFastening.
CBDResult CheckFastenings(const TMinBoxData& BD);
// Panels without the inner frame: always for nailed boxes, never for board panel boxes,
// as chosen for sheet panel boxes.
void ApplyFrameRule(TMinBoxData& BD, TBoxType type);
// The belts a type has: the side and end panel belts only on sheet panel boxes and nailed
// boxes, the lid belts only on nailed boxes; a count only while its belt is set, and a belt
// whose count is 0 cleared.
void ApplyBeltRules(TMinBoxData& BD, TBoxType type);

// Brings the record to what the input page would read back from it: selector ids not in
// their group become the group's first item, the strip and colour names follow the
// choices, the per-type rules for frames and belts, the positivity checks and the
// derived cross bar and runner lengths. Returns CBDOk or the refusal: CBDBadBoard,
// CBDBadSize, CBDNoMaterial (board, sheet or strip), CBDNoFastening (nails or stud); on
// failure the fields read before the failing step keep their new values.
CBDResult ApplyCBDRules(TMinBoxData& BD, TBoxType type, const TDBLinks& links,
                        const Catalog& catalog);

} // namespace I4
