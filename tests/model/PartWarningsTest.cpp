// Warnings about parts that cannot be built, read from a results list: which rows are parts,
// which sizes and counts are faults, and how each warning names the part and the value.
#include "model/PartWarnings.h"
#include "model/TResultsList.h"

#include <gtest/gtest.h>

namespace {

const QString Minus = QString(QChar(0x2212));

// A parts-list row as the calculations write one: name, three sizes, volume, count.
QStringList Part(const char* name, const char* t, const char* w, const char* l, const char* n) {
    return {QString::fromUtf8(name),
            t,
            w,
            l,
            "0,00100",
            QString::fromUtf8(n),
            "0,00200",
            QString::fromUtf8("6 000,00 ₽"),
            QString::fromUtf8("12,00 ₽")};
}

QStringList Item(const char* name, const char* n) {
    return {QString::fromUtf8(name),
            {},
            {},
            {},
            {},
            QString::fromUtf8(n),
            {},
            QString::fromUtf8("4,20 ₽"),
            QString::fromUtf8("8,40 ₽")};
}

TEST(PartWarnings, NameEachZeroOrNegativeSizeAndNegativeCountOfAPartInRowOrder) {
    TResultsList list;
    list.AddRow(Part("Доски дна", "0,02500", "0,10000", "1,20000", "7"));
    list.AddRow(Part("Доски крышки", "0,02500", "0,10000", "-0,01200", "7"));
    list.AddRow(Part("Торцевая доска (гориз.)", "0,00000", "-1,25050", "-0,00100", "4"));
    list.AddRow(Part("Листы торцевых щитов", "0,00400", "1,40000", "0,29800", "-2"));
    // A count of zero: a part this design leaves out (no inner runners), not a fault.
    list.AddRow(Part("Полозья (внутренний брус)", "0,10000", "0,10000", "1,55800", "0"));
    list.AddRow(Part("Доски (Настил)", "NAN", "0,10000", "0,70000", "NAN"));
    list.AddRow(Part("Планка", "-0,00000", "0,00001", "0,04500", "1E-6"));
    // Rows without sizes are bought items, subtotals and costs, whatever their numbers.
    list.AddRow(Item("Полоска", "-8"));
    list.AddRow(Item("-", ""));
    list.AddRow(Item("Стоимость всех ящиков", "0"));

    const QStringList expected = {
        "Доски крышки: длина " + Minus + "12 мм",
        "Торцевая доска (гориз.): толщина 0 мм",
        "Торцевая доска (гориз.): ширина " + Minus + "1 250,5 мм",
        "Торцевая доска (гориз.): длина " + Minus + "1 мм",
        "Листы торцевых щитов: количество " + Minus + "2",
        "Доски (Настил): толщина NAN",
        "Доски (Настил): количество NAN",
        "Планка: толщина 0 мм",
    };
    EXPECT_EQ(PartWarnings(list), expected);
}

TEST(PartWarnings, NoneForAnEmptyListOrSoundParts) {
    TResultsList list;
    EXPECT_TRUE(PartWarnings(list).isEmpty());
    list.AddRow(Part("Доски бокового щита", "0,02500", "0,10000", "1,20000", "12"));
    list.AddRow(Item("Гвозди", "446"));
    EXPECT_TRUE(PartWarnings(list).isEmpty());
}

} // namespace
