#include "RtfFuzzCheck.h"

#include "ui/windows/RtfReader.h"

#include <QTextDocument>

QString CheckRtfText(const QByteArray& rtf) {
    QTextDocument document;
    ReadRtf(rtf, document);
    const QString text = document.toPlainText();
    const int blocks = document.blockCount();
    // Every character comes from at least one byte of the file (a plain character, a
    // control word or symbol, a \par that closes a block).
    if (text.size() > rtf.size())
        return QStringLiteral("%1 characters from %2 bytes").arg(text.size()).arg(rtf.size());
    // The window lays the text out at its width.
    document.setTextWidth(480);
    const QSizeF size = document.size();
    if (!(size.width() >= 0 && size.height() >= 0))
        return QStringLiteral("laid out at %1 x %2").arg(size.width()).arg(size.height());
    // Reading replaces the document's content.
    ReadRtf(rtf, document);
    if (document.toPlainText() != text || document.blockCount() != blocks)
        return QStringLiteral("read again into the same document, it gives %1 blocks of %2 "
                              "characters instead of %3 of %4")
            .arg(document.blockCount())
            .arg(document.toPlainText().size())
            .arg(blocks)
            .arg(text.size());
    return {};
}
