/*
 * Turns RTF bytes into the text and character formats of a QTextDocument in one forward pass. Run
 * pushes a copy of the group state at each opening brace and pops it at each closing one. Control
 * words and symbols go to ControlWord, and other bytes are gathered in a buffer. Flush writes the
 * buffer with the current group's format before every change of format, paragraph or group end, so
 * each run keeps the formatting in force when it was read.
 */
#include "RtfReader.h"

#include "model/ShortString.h"

#include <algorithm>
#include <cctype>

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

namespace {

// Formatting and skipping state of one RTF group.
struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the document's default size
    int unicodeSkip = 1;
    bool skip = false; // a destination whose text is not shown
};

// Groups opened by one of these words hold no shown text; it is checked only for the first control
// word after a brace.
bool IsSkippedDestination(const QByteArray& word) {
    static const QByteArray names[] = {"fonttbl",   "colortbl",  "stylesheet",       "info",
                                       "pict",      "header",    "footer",           "object",
                                       "generator", "listtable", "listoverridetable"};
    for (const QByteArray& name : names) {
        if (word == name)
            return true;
    }
    return false;
}

class RtfParser {
public:
    RtfParser(const QByteArray& rtf, QTextDocument& document)
        : FRtf(rtf), FDocument(document), FCursor(&document) {}

    void Run() {
        FDocument.clear();
        FCursor = QTextCursor(&FDocument);
        // The outermost state is never popped by a stray closing brace, so State() always has a
        // group to return.
        FStack.append(GroupState{});
        while (FPos < FRtf.size()) {
            const char ch = FRtf.at(FPos++);
            if (ch == '{') {
                // A new group starts as a copy of its parent, so its formatting and skipping are
                // inherited and dropped again at its closing brace.
                FStack.append(FStack.last());
                FGroupStart = true;
            } else if (ch == '}') {
                // The group's gathered text is written with the group's own format before the
                // state returns to the parent's.
                Flush();
                if (FStack.size() > 1)
                    FStack.removeLast();
                FGroupStart = false;
            } else if (ch == '\\') {
                ControlWord();
            } else if (ch == '\r' || ch == '\n') {
                // line ends in the file carry no meaning
            } else {
                Text(QString(Cp1251ToUtf8(QByteArray(1, ch))));
                FGroupStart = false;
            }
        }
        Flush();
    }

private:
    GroupState& State() { return FStack.last(); }

    void Text(const QString& text) {
        if (FPendingSkip > 0) {
            --FPendingSkip;
            return;
        }
        if (!State().skip)
            FBuffer += text;
    }

    // A size of 24 half-points becomes 12 points here; 0 leaves the document's default size.
    void Flush() {
        if (FBuffer.isEmpty())
            return;
        QTextCharFormat format;
        format.setFontWeight(State().bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(State().italic);
        format.setFontUnderline(State().underline);
        if (State().halfPoints > 0)
            format.setFontPointSize(State().halfPoints / 2.0);
        FCursor.insertText(FBuffer, format);
        FBuffer.clear();
    }

    void ControlWord() {
        if (FPos >= FRtf.size())
            return;
        const char first = FRtf.at(FPos);
        // A backslash followed by a non-letter is a control symbol of exactly one character.
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++FPos;
            ControlSymbol(first);
            return;
        }
        QByteArray word;
        while (FPos < FRtf.size() && std::isalpha(static_cast<unsigned char>(FRtf.at(FPos))))
            word += FRtf.at(FPos++);
        bool hasParam = false;
        bool negative = false;
        long param = 0;
        if (FPos < FRtf.size() && FRtf.at(FPos) == '-') {
            negative = true;
            ++FPos;
        }
        while (FPos < FRtf.size() && std::isdigit(static_cast<unsigned char>(FRtf.at(FPos)))) {
            hasParam = true;
            // The cap keeps a long run of digits from overflowing: \fs99999999 yields 1000000.
            param = std::min(param * 10 + (FRtf.at(FPos++) - '0'), 1000000L);
        }
        if (negative)
            param = -param;
        if (FPos < FRtf.size() && FRtf.at(FPos) == ' ')
            ++FPos; // the delimiting blank belongs to the control word
        Apply(word, hasParam, static_cast<int>(param));
        // Only the first control word after a brace can name a skipped destination.
        FGroupStart = false;
    }

    void ControlSymbol(char symbol) {
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            Text(QString(QLatin1Char(symbol)));
            break;
        case '~':
            Text(QString(QChar(0x00A0)));
            break;
        case '_':
            Text(QString(QChar(0x2011)));
            break;
        case '\'': {
            // Exactly two hex digits make one byte; a shorter tail at the end of the data is
            // consumed and dropped.
            const QByteArray hex = FRtf.mid(FPos, 2);
            FPos += hex.size();
            bool ok = false;
            const int value = hex.toInt(&ok, 16);
            if (ok && hex.size() == 2)
                Text(Cp1251ToUtf8(QByteArray(1, static_cast<char>(value))));
            break;
        }
        case '*':
            // \* marks the current group as a destination whose text is not shown.
            State().skip = true;
            break;
        case '\n':
        case '\r':
            // A backslash right before a line end counts as \par.
            Paragraph();
            break;
        default:
            break; // \- optional hyphen and the like
        }
    }

    void Paragraph() {
        Flush();
        // A paragraph inside a skipped group inserts no block.
        if (!State().skip)
            FCursor.insertBlock();
    }

    void Apply(const QByteArray& word, bool hasParam, int param) {
        // A word without a parameter or with a nonzero one turns its format on: \b and \b1 set
        // bold, \b0 clears it.
        const bool on = !hasParam || param != 0;
        if (FGroupStart && IsSkippedDestination(word)) {
            State().skip = true;
            return;
        }
        if (word == "par") {
            Paragraph();
        } else if (word == "line") {
            Text(QString(QChar(QChar::LineSeparator)));
        } else if (word == "tab") {
            Text(QStringLiteral("\t"));
        } else if (word == "b" || word == "i" || word == "ul" || word == "ulnone" || word == "fs" ||
                   word == "plain") {
            // Text read before the change is written in the old format.
            Flush();
            if (word == "b")
                State().bold = on;
            else if (word == "i")
                State().italic = on;
            else if (word == "ul")
                State().underline = on;
            else if (word == "ulnone")
                State().underline = false;
            else if (word == "fs")
                State().halfPoints = hasParam ? param : 0;
            else {
                const int skip = State().unicodeSkip;
                const bool hidden = State().skip;
                State() = GroupState{};
                State().unicodeSkip = skip;
                State().skip = hidden;
            }
        } else if (word == "uc") {
            // A negative count is taken as zero.
            State().unicodeSkip = std::max(0, param);
        } else if (word == "u" && hasParam) {
            const int code = param < 0 ? param + 65536 : param;
            Text(QString(QChar(static_cast<char16_t>(code))));
            // This is set after the character is added, so only the fallback that follows is
            // dropped.
            FPendingSkip = State().unicodeSkip;
        } else if (word == "emdash") {
            Text(QString(QChar(0x2014)));
        } else if (word == "endash") {
            Text(QString(QChar(0x2013)));
        } else if (word == "bullet") {
            Text(QString(QChar(0x2022)));
        }
    }

    const QByteArray& FRtf;
    QTextDocument& FDocument;
    QTextCursor FCursor;
    QVector<GroupState> FStack;
    QString FBuffer;
    qsizetype FPos = 0;
    int FPendingSkip = 0;
    bool FGroupStart = false;
};

} // namespace

void ReadRtf(const QByteArray& rtf, QTextDocument& document) {
    RtfParser(rtf, document).Run();
}
