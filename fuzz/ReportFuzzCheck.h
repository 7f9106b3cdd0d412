// Runs one print sheet template, however broken, through what the program does with one
// (load it, fill every named object, draw every page) and says whether the outcome was
// sound: either refused with a reason, or a sheet with pages of a size in range whose names
// all lead to their objects and whose pages all draw. Shared by the fuzz program and the
// corpus replay test; needs a QGuiApplication.
#pragma once

#include <QByteArray>
#include <QString>

// Empty when sound, otherwise what is wrong.
QString CheckReportTemplate(const QByteArray& xml);
