// Draws a simple crate of one box type in a three-quarter view: the board pattern of its
// family (boards, plywood panels in cleat frames, framed panels with braces), belts,
// runners and open slats where the type has them.
#pragma once

#include <QImage>
#include <QString>

// A square picture of size × size pixels of the box type BID (transparent background);
// with a caption the type's name is written under the crate.
QImage DrawCrate(const QString& BID, int size, bool caption);
