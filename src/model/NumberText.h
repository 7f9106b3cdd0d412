// The shared number texts of the box pages and results (Russian conventions: decimal
// comma, blanks between thousands), reading whole numbers typed into input fields,
// the case-insensitive token replace of the naming mask, and the colour blend used to
// lay pictures with an alpha channel over drawings.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

// Exactly five / two decimals, halves rounded away from zero from the exact binary
// value, decimal comma, "-" in front of a negative value. Non-finite values give
// "NAN", "INF" or "-INF".
QString FloatToStr5(long double v);
QString FloatToStr2(long double v);
// General format: at most 15 significant digits, no trailing zeros, decimal comma;
// exponent form ("1E-6", "1,5E20") only below 0.00001 or from 1E15 in magnitude.
QString FloatToShort(long double v);
// Roubles: "1 234,50 ₽" with no-break spaces between thousands and before the sign.
QString FloatToMoney(long double v);
// Reads back a text as FloatToStr5 and FloatToStr2 write a finite value ("-12,50000": an
// optional minus, digits, then a decimal comma and digits or nothing) as the nearest long
// double, the value strtold gives for the text with a decimal point. False (v unchanged)
// for any other text.
bool ReadFixedText(const QString& text, long double& v);

// Removes every blank (U+0020).
QString StripSpaces(const QString& text);
// Puts a blank between groups of three digits of the integer part: "1540" → "1 540",
// "-1540" → "-1 540", "12345,5" → "12 345,5". The characters are not checked.
QString GroupDigits(const QString& text);

// Reads a whole number from an input field's text, blanks ignored, empty meaning 0.
// False (v unchanged) when the text is not a 32-bit integer.
bool TryEditInt(const QString& text, int32_t& v);
// As TryEditInt; on failure warns "Ошибка в значении "<hint>"" and gives 1.
int32_t EditInt(const QString& text, const QString& hint);

// Replaces every occurrence of token in s, ignoring letter case (Cyrillic included),
// and continues searching after each inserted value.
void ReplaceNoCase(QString& s, const QString& token, const QString& value);

// Channel-wise mix of two 0x00BBGGRR colours: (w·a + (255 − w)·b) shr 8.
uint32_t BlendColor(uint32_t a, uint32_t b, uint8_t w);
// Lays picture over target with its top-left corner at (x, y): every pixel with alpha α > 0
// becomes BlendColor(picture, target, α − 1). Pixels falling outside target are skipped.
void DrawPngAlpha(int x, int y, const QImage& picture, QImage& target);
