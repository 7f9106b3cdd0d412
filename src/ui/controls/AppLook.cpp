/*
 * Builds the program-wide look and applies it to one QApplication. ApplyAppLook sets the Fusion
 * style, then the palette from LightPalette, a 9-point DejaVu Sans font and, last, the style sheet
 * from StyleSheet. Both helpers sit in an anonymous namespace, so ApplyAppLook is the only way in.
 * The style sheet only reaches widgets its selectors match; all other widgets take their colours
 * from the palette.
 */
#include "AppLook.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>

namespace {

// The two-argument setColor calls set a role for every colour group, and the three Disabled calls
// come last so they override only the disabled group; moved before the others, they would be
// overwritten and disabled text would no longer grey out.
QPalette LightPalette() {
    QPalette p;
    const QColor window(0xF7, 0xF6, 0xF5);
    const QColor text(0x1E, 0x1E, 0x1E);
    const QColor accent(0x9C, 0x5B, 0x26);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF1, 0xEC));
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFD, 0xF5));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x8A, 0x8A, 0x8A));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0xF0, 0xEE, 0xEB));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    // This accent has the same value as #9c5b26 in the style sheet (checked tab border, file
    // button), so changing the accent means changing both.
    p.setColor(QPalette::Highlight, accent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x06, 0x4B, 0xE5));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9A, 0x9A, 0x9A));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9A, 0x9A, 0x9A));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9A, 0x9A, 0x9A));
    return p;
}

// Returns a raw string literal with static storage, so the pointer stays valid. ApplyAppLook reads
// it with fromLatin1, so the sheet must keep to Latin-1 characters. Selectors starting with #
// match object names, so a widget renamed without its selector loses its rule.
const char* StyleSheet() {
    return R"(
#MenuBarArea { background: white; border-bottom: 1px solid #dcd8d2; }
#MenuBarArea QToolButton { border: none; padding: 5px 14px; background: white; color: #1e1e1e; }
#MenuBarArea QToolButton:hover { background: #efece8; }
#MenuBarArea QToolButton:checked { background: #F7F6F5; border: 1px solid #dcd8d2;
                                   border-bottom: 2px solid #9c5b26; }
#MenuBarArea QToolButton#ButtonFlatMenuFile { background: #9c5b26; color: white; font-weight: bold; }
#MenuBarArea QToolButton#ButtonFlatMenuFile:hover { background: #b06a30; }
#PageControlMenu { background: #F7F6F5; border-bottom: 1px solid #dcd8d2; }
#RibbonGroupCaption { color: #7a7a7a; font-size: 8pt; }
#RibbonSeparator { color: #dcd8d2; }
QToolButton[autoRaise="true"]:hover { background: #ece5dc; border: 1px solid #d9cbb9; border-radius: 3px; }
#PageHeading { font-size: 12pt; font-weight: 600; color: #1e1e1e; }
#PageNote { color: #6a6a6a; }
)";
}

} // namespace

void ApplyAppLook(QApplication& app) {
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(LightPalette());
    // Qt's font matching substitutes another family when DejaVu Sans is not installed.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(9);
    app.setFont(font);
    app.setStyleSheet(QString::fromLatin1(StyleSheet()));
}
