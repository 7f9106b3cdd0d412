// The field table of the family I-4 design record: every field by name, offset and kind.
#pragma once

#include "model/FieldTable.h"

const FieldTable& I4FieldTable();
