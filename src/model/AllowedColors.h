// The five paint colours the box families offer, with their names. Colours are in the
// layout 0x00BBGGRR (red in the low byte).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

struct TAllowedColor {
    uint32_t Color = 0;
    QString Name;
};

using TAllowedColors = QList<TAllowedColor>;

inline const TAllowedColors& AllowedColors() {
    static const TAllowedColors colors = {
        {0x254CEB, QStringLiteral("Красный")}, {0x255D41, QStringLiteral("Зелёный")},
        {0xFF9900, QStringLiteral("Синий")},   {0x4DD9EB, QStringLiteral("Жёлтый")},
        {0x505050, QStringLiteral("Серый")},
    };
    return colors;
}

// The colour names in list order, for the colour selectors.
inline QStringList AllowedColorNames() {
    QStringList names;
    for (const TAllowedColor& c : AllowedColors())
        names << c.Name;
    return names;
}

// The number of colours in the list.
inline int PaintColorCount() {
    return static_cast<int>(AllowedColors().size());
}

// Whether index is a position of the list.
inline bool IsPaintColor(int index) {
    return index >= 0 && index < PaintColorCount();
}

// The colour's name at position index; empty outside the list.
inline QString PaintColorName(int index) {
    return IsPaintColor(index) ? AllowedColors().at(index).Name : QString();
}

// The colour (0x00BBGGRR) at position index; white for an index outside the list.
inline uint32_t GetColorByIndex(int index) {
    const TAllowedColors& colors = AllowedColors();
    if (index < 0 || index >= colors.size())
        return 0xFFFFFF;
    return colors[index].Color;
}
