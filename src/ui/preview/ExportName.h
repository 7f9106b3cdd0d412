// The file name proposed for an exported sheet: the export counter in nine digits, the
// customer (made safe for a file name) and the box's outer sizes in whole millimetres,
// "000000002-ООО Лес-1200x800x600".
#pragma once

#include <QString>

// The text with every character a file name cannot hold (a path separator, a character
// other systems refuse in names, a control character) replaced by "_".
QString SafeFileNamePart(const QString& text);

// Sizes in millimetres, rounded half to even.
QString ExportBaseName(int boxInc, const QString& costumer, long double L, long double W,
                       long double H);

// The whole proposed name with "." + suffix, its customer part cut at a whole character so
// that the name's UTF-8 bytes and reservedBytes (what an export adds, such as the page mark
// "-2" of a JPEG picture) fit into the 255 bytes of a file name.
QString ExportFileName(int boxInc, const QString& costumer, long double L, long double W,
                       long double H, const QString& suffix, int reservedBytes);
