// The command icons of the window: simple line drawings (2 px strokes at 32 px, one
// wood-brown accent) painted with QPainter at 16, 32 and 64 px, so the set stays
// consistent and needs no image files.
#pragma once

#include <QIcon>
#include <QString>

// The icon named by name ("calc", "print", "folder", …); an unknown name gives a blank
// page outline, so a missing drawing is visible but harmless.
QIcon CommandIcon(const QString& name);
