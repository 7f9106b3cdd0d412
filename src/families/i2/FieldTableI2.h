// The field table of the family's design record: every field by name, offset, width and kind.
#pragma once

#include "model/FieldTable.h"

const FieldTable& I2FieldTable();
