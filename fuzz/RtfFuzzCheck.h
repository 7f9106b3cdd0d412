// Runs one features text, however broken, through the RTF reader as the features window
// does (read into a document, laid out at the window's width) and says whether the outcome
// was sound: no more characters than the file has bytes, and the same document when read a
// second time into the same object. Shared by the fuzz program and the corpus replay test;
// needs a QGuiApplication.
#pragma once

#include <QByteArray>
#include <QString>

// Empty when sound, otherwise what is wrong.
QString CheckRtfText(const QByteArray& rtf);
