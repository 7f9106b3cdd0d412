/*
 * Converts grid cell values between their stored form and text. Money and number columns store an
 * integer, turned into a long double by CurrencyToFloat and back by CurrencyFromFloat. Date-time
 * columns store text read by DateTimeFromStored, while integer and text values show as stored.
 * Display and EditText give empty text for null. Parse stores null for blank integer, money or
 * number input, and on refusal puts a message in problem. Display drops the seconds and formats
 * money; EditText keeps the seconds and gives plain numbers, which Parse reads back.
 */
#include "CellText.h"

#include "data/Currency.h"
#include "data/Schema.h"
#include "data/ViewFilter.h"
#include "model/NumberText.h"

#include <limits>

namespace CellText {

namespace {

long double StoredCurrency(const QVariant& stored) {
    // The stored value is read as a 64-bit integer before scaling.
    return CurrencyToFloat(stored.toLongLong());
}

} // namespace

QString Display(const QVariant& stored, TGridColumn::Kind kind) {
    if (stored.isNull())
        return QString();
    switch (kind) {
    case TGridColumn::Kind::Money:
        return FloatToMoney(StoredCurrency(stored));
    case TGridColumn::Kind::Number:
        return FloatToShort(StoredCurrency(stored));
    case TGridColumn::Kind::DateTime:
        // Minutes only here; EditText keeps the seconds, so editing a cell does not lose them.
        return DateTimeFromStored(stored.toString()).toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    case TGridColumn::Kind::Integer:
    case TGridColumn::Kind::Text:
        break;
    }
    return stored.toString();
}

QString EditText(const QVariant& stored, TGridColumn::Kind kind) {
    if (stored.isNull())
        return QString();
    if (kind == TGridColumn::Kind::Money || kind == TGridColumn::Kind::Number)
        return FloatToShort(StoredCurrency(stored));
    if (kind == TGridColumn::Kind::DateTime)
        return DateTimeFromStored(stored.toString())
            .toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return stored.toString();
}

bool ReadNumber(const QString& typed, long double& value) {
    QString text = typed.trimmed();
    // Blanks are dropped, plain and no-break ones alike, so grouped digits such as "1 234,5" read
    // as 1234,5.
    text.remove(QChar(' '));
    text.remove(QChar(0x00A0));
    text.remove(QChar(0x20BD)); // ₽
    // Both separators become a comma: "12.5" gives "12,5", ",5" gives "0,5", and "12," gives "12".
    text.replace(QChar('.'), QChar(','));
    if (text.startsWith(QChar(',')))
        text.prepend(QChar('0'));
    if (text.endsWith(QChar(',')))
        text.chop(1);
    return ReadFixedText(text, value);
}

bool Parse(const QString& typed, TGridColumn::Kind kind, QVariant& stored, QString& problem) {
    const QString text = typed.trimmed();
    switch (kind) {
    case TGridColumn::Kind::Text:
        // Text is stored as typed, with its spaces kept; the length check uses the untrimmed text.
        if (typed.size() > MaxTextLength) {
            problem = QStringLiteral("Текст длиннее %1 символов").arg(MaxTextLength);
            return false;
        }
        stored = typed;
        return true;
    case TGridColumn::Kind::Integer: {
        if (text.isEmpty()) {
            stored = QVariant();
            return true;
        }
        bool ok = false;
        // Inner spaces are removed first, so "1 000" stores 1000.
        const int v = QString(text).remove(QChar(' ')).toInt(&ok);
        if (!ok) {
            problem = QStringLiteral("\"%1\" — не целое число").arg(typed);
            return false;
        }
        stored = v;
        return true;
    }
    case TGridColumn::Kind::Money:
    case TGridColumn::Kind::Number: {
        if (text.isEmpty()) {
            stored = QVariant();
            return true;
        }
        long double v = 0;
        // Beyond this the stored integer (value × 10 000) would not hold it.
        constexpr long double limit = 1e14L;
        // The comparison is negated, so a NaN is refused too. At the 1e14 limit the stored integer
        // reaches 1e18, which is still within a 64-bit integer.
        if (!ReadNumber(text, v) || !(v < limit && v > -limit)) {
            problem =
                QStringLiteral("\"%1\" — не число. Введите число, например 1234,5").arg(typed);
            return false;
        }
        stored = QVariant::fromValue<qlonglong>(CurrencyFromFloat(v));
        return true;
    }
    case TGridColumn::Kind::DateTime: {
        // The form with seconds is tried first, then the one without. A bare date such as
        // "31.12.2025" matches neither and is refused.
        const QDateTime t = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        const QDateTime m = QDateTime::fromString(text, QStringLiteral("dd.MM.yyyy HH:mm"));
        const QDateTime d = t.isValid() ? t : m;
        if (!d.isValid()) {
            problem =
                QStringLiteral("\"%1\" — не дата. Введите дату как 31.12.2025 14:30").arg(typed);
            return false;
        }
        stored = DateTimeToStored(d);
        return true;
    }
    }
    // Reached only for a Kind value outside the enum.
    return false;
}

} // namespace CellText
