// A reader for the small part of RTF that the features text uses: groups, paragraphs
// (\par), line breaks, bold and italic (\b, \i and their \b0, \i0), underline, font size
// (\fs), \plain, Unicode characters (\uN with \ucN fallback skipping) and CP1251 bytes
// (\'hh). Header groups (font and colour tables, \* destinations, pictures) are skipped.
#pragma once

#include <QByteArray>

class QTextDocument;

// Replaces the document's content with the text of rtf.
void ReadRtf(const QByteArray& rtf, QTextDocument& document);
