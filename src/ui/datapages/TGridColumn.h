// One column of a data grid: its title, the field it shows, width and alignment, whether
// it can be edited in place, and how its values read and are typed.
#pragma once

#include <QString>
#include <QVariant>
#include <Qt>
#include <functional>
#include <utility>

class TableView;

struct TGridColumn {
    enum class Kind {
        Text,     // free text, at most 255 characters
        Integer,  // a whole number
        Money,    // currency shown as "1 234,50 ₽", typed as a number
        Number,   // currency shown and typed as a plain number (sizes, masses)
        DateTime, // shown as dd.MM.yyyy hh:mm
    };
    TGridColumn(QString title, QString field, int width, Kind kind, Qt::Alignment align,
                bool readOnly)
        : title(std::move(title)), field(std::move(field)), width(width), kind(kind), align(align),
          readOnly(readOnly) {}

    QString title;
    QString field;
    int width = 100;
    Kind kind = Kind::Text;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool readOnly = false;
    // For a column whose rows read differently: the kind of the value in a row of the view
    // (kind when not set).
    std::function<Kind(const TableView& view, int row)> rowKind;
    // The rule a typed value (stored form) must keep in a row of the view: why it is
    // refused, empty when it is accepted (every value when not set).
    std::function<QString(const QVariant& stored, const TableView& view, int row)> refusal;
};
