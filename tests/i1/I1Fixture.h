// The board panel box family's test rig: a box of one type wired to the shipped catalog (or
// the given rows), a results list and a block list, in a scratch program folder.
#pragma once

#include "FamilyRig.h"

#include "families/i1/TBoxDataI1.h"

using I1Bench = FamilyRig<TBoxDataI1>;
