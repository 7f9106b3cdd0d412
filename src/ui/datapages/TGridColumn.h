// One column of a data grid: its title, the field it shows, width and alignment, whether
// it can be edited in place, and how its values read and are typed.
#pragma once

#include <QString>
#include <Qt>

struct TGridColumn {
    enum class Kind {
        Text,     // free text, at most 255 characters
        Integer,  // a whole number
        Money,    // currency shown as "1 234,50 ₽", typed as a number
        Number,   // currency shown and typed as a plain number (sizes, masses)
        DateTime, // shown as dd.MM.yyyy hh:mm
    };
    QString title;
    QString field;
    int width = 100;
    Kind kind = Kind::Text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool readOnly = false;
};
