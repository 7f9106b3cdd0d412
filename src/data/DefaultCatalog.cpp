/*
 * Builds the built-in catalog once, as a fixed list of entries, and turns it into catalog rows on
 * request. Plywood and board rows come from two helpers that fill in their type, unit and density
 * link, while other rows are written out field by field. The list lives in a function-local
 * static, so DefaultCatalogRows can be called any number of times and each call copies from the
 * same entries. Optional fields mark values the list leaves out, and the conversion to CatalogRow
 * turns each missing value into 0.
 */
#include "DefaultCatalog.h"

#include "Currency.h"
#include "model/CatalogIds.h"

namespace {

using std::nullopt;

// Only did, item, unit, cost and tid must be given; data, wid and comments default to absent,
// absent and an empty text. All text arrives as UTF-8 bytes and is decoded here, so each literal
// in the list must be valid UTF-8.
DefaultCatalogEntry Entry(int32_t did, const char* item, const char* unit,
                          std::optional<long double> cost, std::optional<int32_t> tid,
                          std::optional<long double> data = nullopt,
                          std::optional<int32_t> wid = nullopt, const char* comments = "") {
    DefaultCatalogEntry e;
    e.DID = did;
    e.Item = QString::fromUtf8(item);
    e.Unit = QString::fromUtf8(unit);
    e.Comments = QString::fromUtf8(comments);
    e.Cost = cost;
    e.TID = tid;
    e.WID = wid;
    e.Data = data;
    return e;
}

// The name is built from the thickness, so mm = 4 gives "Фанера (4 мм.)". The same thickness goes
// into Data, and WID links the row to the plywood density row. The QByteArray item outlives the
// Entry call, so constData stays valid until fromUtf8 has copied it.
DefaultCatalogEntry Plywood(int32_t did, int mm, long double cost, const char* comments = "") {
    const QByteArray item = "Фанера (" + QByteArray::number(mm) + " мм.)";
    return Entry(did, item.constData(), "лист", cost, 3, static_cast<long double>(mm),
                 CatalogRowId::PlywoodDensity, comments);
}

// Boards carry no Data value and link through WID to the wood density row, so a board's mass comes
// from that row.
DefaultCatalogEntry Board(int32_t did, const char* item, long double cost) {
    return Entry(did, item, "м3", cost, 5, nullopt, CatalogRowId::WoodDensity);
}

// Each DID appears once, and they rise through the list with gaps (2, 3, 11–13 and others are
// skipped).
std::vector<DefaultCatalogEntry> BuildEntries() {
    return {
        Entry(1, "НДС", "", 1.18L, 16),
        Entry(4, "Пергамин", "кг", 13.71L, 14),
        Entry(5, "Рубероид РКП-350", "м2", 13.71L, 13),
        Entry(6, "Большой", "шт", 100, 11, nullopt, nullopt, "Замок"),
        Entry(7, "Малый", "шт", 80, 11, nullopt, nullopt, "Замок"),
        Entry(8, "Петли", "шт", 100, 10),
        Entry(9, "Металлические", "шт", 100, 9, nullopt, nullopt, "Ручки"),
        Entry(10, "Краска", "кг", 100, 8),
        Entry(14, "Пиломатериал", "м3", 100, 7),
        Board(15, "Доска транспортной влажности 22%", 6000),
        Board(16, "Доска транспортной влажности 22%, строганная с 1-ой стороны", 6500),
        Board(18, "Доска сухая 12%, строганная с 1-ой стороны", 7300),
        Board(20, "Доска фумигированная ISPM-15", 6500),
        Board(21, "Доска фумигированная ISPM-15, строганная с 1-ой стороны", 6500),
        Board(22, "Доска фумигированная ISPM-15, строганная с 4-ех сторон", 6500),
        Entry(23, "Гвозди 3х70", "кг", 33.75L, 1, 0.0038L),
        Entry(24, "Гвозди 4х100", "кг", 31.25L, 1, 0.0095L),
        Entry(25, "0,5х20", "кг", 40.7L, 2, 20, nullopt, "Лента 0,5х20"),
        Entry(26, "0,5х30", "кг", 40.7L, 2, 30, nullopt, "Лента 0,5х30"),
        Entry(27, "0,5х20х200", "шт", 4.2L, 4, 200, nullopt, "Полоска 0,5х20х200"),
        Entry(28, "0,5х20х300", "шт", 5.24L, 4, 300, nullopt, "Полоска 0,5х20х300"),
        Plywood(30, 4, 130, "Стоимость за м2"),
        Plywood(31, 3, 100),
        Entry(32, "Коробка", "шт", 19.47L, nullopt),
        Entry(33, "0,5х40", "кг", 40.8L, 2, 40, nullopt, "Лента 0,5х40"),
        Entry(34, "Осн. з/п рабочих", "", 0.25L, 17),
        Entry(35, "Налог", "", 0.5L, 18),
        Entry(36, "Эксплуатационные расходы", "", 0.2L, 19),
        Entry(37, "Прибыль", "", 0.2L, 20),
        Entry(43, "Жалюзи", "шт", 250, 12),
        // Wooden handles are priced by their thickness.
        Entry(44, "Ручка деревянная", "мм", 20, 21, nullopt, nullopt,
              "Толщина деревянной ручки, мм"),
        Entry(45, "Гвозди 4х120", "кг", 31.8L, 1, 0.0115L),
        Entry(46, "Гвозди 3х80", "кг", 33.75L, 1, 0.0043L),
        Entry(47, "Гвоздь для сборки 2,5х50", "кг", 30, 22, 0.003L),
        Entry(48, "Скоба WS28", "шт", 415, 23, 1000),
        Plywood(49, 5, 140),
        Plywood(50, 6, 150),
        Plywood(51, 7, 160),
        Plywood(52, 8, 170),
        Plywood(53, 9, 180),
        Plywood(54, 10, 190),
        Plywood(55, 12, 200),
        Plywood(56, 15, 210),
        Plywood(57, 18, 220),
        Plywood(58, 20, 230),
        Entry(59, "Масса Доски", "кг/м3", nullopt, 24, 550),
        Entry(60, "Масса Фанеры", "кг/м3", nullopt, 24, 700),
        Entry(61, "Масса ДВП", "кг/м3", nullopt, 24, 750),
        Entry(62, "М8", "кг/м", 80, 25, 0.395L, nullopt, "Шпилька"),
        Entry(63, "М10", "кг/м", 100, 25, 0.617L, nullopt, "Шпилька"),
        Entry(64, "М12", "кг/м", 120, 25, 0.89L, nullopt, "Шпилька"),
        Entry(65, "М16", "кг/м", 160, 25, 1.58L, nullopt, "Шпилька"),
        Entry(66, "М22", "кг/м", 220, 25, 2.98L, nullopt, "Шпилька"),
        Entry(67, "Шайба", "шт", 4, 26, 0.0108L, nullopt, "Шайба"),
        Entry(68, "Гайка", "шт", 4, 27, 0.0288L, nullopt, "Гайка"),
    };
}

// Passing the value through the currency type and back yields what a stored value would read back
// as, not the raw literal. Data values take the same path, and an absent value becomes 0.
long double StoredMoney(const std::optional<long double>& v) {
    return v ? CurrencyToFloat(CurrencyFromFloat(*v)) : 0.0L;
}

} // namespace

// The static is initialised on the first call only (thread-safe since C++11), and every later call
// returns the same vector.
const std::vector<DefaultCatalogEntry>& DefaultCatalogEntries() {
    static const std::vector<DefaultCatalogEntry> entries = BuildEntries();
    return entries;
}

// Each call returns a fresh copy of the rows. For example, "Коробка" (DID 32) has no TID and gets
// TID 0, and "Масса Доски" (DID 59) has no Cost and gets Cost 0.
std::vector<CatalogRow> DefaultCatalogRows() {
    std::vector<CatalogRow> rows;
    for (const DefaultCatalogEntry& e : DefaultCatalogEntries()) {
        CatalogRow r;
        r.DID = e.DID;
        r.Item = e.Item;
        r.Comments = e.Comments;
        r.Unit = e.Unit;
        r.Cost = StoredMoney(e.Cost);
        r.TID = e.TID.value_or(0);
        r.WID = e.WID.value_or(0);
        r.Data = StoredMoney(e.Data);
        rows.push_back(r);
    }
    return rows;
}
