// The reader of the features text: the RTF subset the shipped Description.rtf uses.
#include "ui/windows/RtfReader.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Parses rtf into a fresh document and returns its plain text, in which paragraphs are joined by
// newlines.
QString Read(const QByteArray& rtf) {
    QTextDocument doc;
    ReadRtf(rtf, doc);
    return doc.toPlainText();
}

// The formats of the characters of text as "b" (bold), "i" (italic) or "-" per character.
QString Formats(const QByteArray& rtf) {
    // Bold wins over italic, so a bold italic character is marked "b". Each fragment adds one mark
    // per character it holds.
    QTextDocument doc;
    ReadRtf(rtf, doc);
    QString out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QChar mark = f.fontWeight() >= QFont::Bold ? 'b' : (f.fontItalic() ? 'i' : '-');
            out += QString(it.fragment().length(), mark);
        }
    }
    return out;
}

} // namespace

TEST(RtfReaderTest, TextsOfTheSubset) {
    struct Case {
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {R"({\rtf1\ansi Hello\par World})", "Hello\nWorld"},
        {R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}Text})", "Text"},
        {R"({\rtf1{\*\generator Writer;}A\par\par B})", "A\n\nB"},
        {R"({\rtf1\uc1 \u1044?\u1088?})", "Др"},
        {R"({\rtf1\u1044\'c4\u-32 ?})", "Д\xEF\xBF\xA0"}, // negative N counts from 65536
        {R"({\rtf1\uc0 \u1044\'c4})", "ДД"},              // \uc0: nothing to skip
        {R"({\rtf1 \'c4\'f0\'e5\'e2\'e0\'f0 \'b8\'a8})", "Древар ёЁ"},
        {R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        {R"({\rtf1 one\line two\tab three})", "one\ntwo\tthree"},
        {R"({\rtf1 \'zz ok})", " ok"},
        {R"({\rtf1 unterminated \'c)", "unterminated "},
        {"", ""},
    };
    // SCOPED_TRACE labels each failure with the RTF source of the case.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rtf);
        EXPECT_EQ(Read(k.rtf), QString::fromUtf8(k.text));
    }
}

// Trace for the first string: "a" is plain, the group {\b bb} is bold, closing it makes "c" plain
// again, \i makes "dd" italic and \i0 leaves "e" plain, giving "-bb-ii-". The space after a
// control word is a delimiter, not text.
TEST(RtfReaderTest, BoldAndItalicFollowTheGroups) {
    EXPECT_EQ(Formats(R"({\rtf1 a{\b bb}c\i dd\i0 e})"), "-bb-ii-");
    // Here x is bold, \b0 clears y, \b makes z bold and \plain resets w, giving "b-b-".
    EXPECT_EQ(Formats(R"({\rtf1 \b x\b0 y\b z\plain w})"), "b-b-");
}

// The shipped file must read as text with no control words left (no backslash), no font-table
// names and no replacement characters.
TEST(RtfReaderTest, TheShippedDescriptionReadsAsRussianText) {
    QFile file(QStringLiteral(DREVAR_SOURCE_DIR) + "/resources/Description.rtf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = Read(file.readAll());
    EXPECT_TRUE(text.startsWith("Древар — расчёт деревянной тары")) << text.left(60).toStdString();
    EXPECT_TRUE(text.contains("ГОСТ 5959-80"));
    EXPECT_TRUE(text.contains("«Копировать» (Ctrl+C)"));
    EXPECT_FALSE(text.contains('\\'));
    EXPECT_FALSE(text.contains("DejaVu")) << "the font table is not text";
    EXPECT_FALSE(text.contains(QChar(0xFFFD)));
}
