// The field table of the board panel box record: every field by name, offset, width and kind.
#pragma once

#include "model/FieldTable.h"

const FieldTable& I1FieldTable();
