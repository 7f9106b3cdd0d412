// Record fields by name: the JSON record object and the --set option.
#include "cli/RecordFields.h"
#include "cli/JsonWriter.h"
#include "model/Extended.h"
#include "model/ShortString.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A small record: an int, a bool, two extended values, a text and one print table.
constexpr uint32_t TableAt = 4 + 1 + 10 + 10 + 256;
// The offsets follow the sizes: Count takes 4 bytes, Flag 1 at offset 4, Len and Bad 10 each at 5
// and 15, and Name 256 at 25, so the table starts at 281. The table's 19201 bytes are 15 rows of 5
// cells of 256 bytes (19200) plus one next-row byte; the last 1 gives the single table seen in the
// JSON.
const FieldTable& SmallTable() {
    // The table is static, so the reference handed to RecordFields stays valid for all the tests.
    static const FieldTable table = {
        {"Count", 0, 4, FieldKind::I32},   {"Flag", 4, 1, FieldKind::Bool},
        {"Len", 5, 10, FieldKind::Ext},    {"Bad", 15, 10, FieldKind::Ext},
        {"Name", 25, 256, FieldKind::Str}, {"DOBOf", TableAt, 19201, FieldKind::PrintTables, 1},
    };
    return table;
}

// The record is taken by non-const reference, as RecordFields needs; the writer's text must parse
// as JSON without error.
QJsonObject ToJson(QByteArray& record) {
    RecordFields fields(SmallTable(), record);
    JsonWriter json;
    fields.WriteJson(json);
    QJsonParseError err;
    QJsonDocument doc = QJsonDocument::fromJson(json.Text(), &err);
    EXPECT_EQ(err.error, QJsonParseError::NoError) << json.Text().toStdString();
    return doc.object();
}

TEST(RecordFieldsTest, SetsEachKindAndWritesItBack) {
    // The buffer is exactly as long as the table describes: 281 + 19201 = 19482 bytes.
    QByteArray record(TableAt + 19201, '\0');
    RecordFields fields(SmallTable(), record);
    QString error;
    ASSERT_TRUE(fields.Set("Count", "-12", error));
    ASSERT_TRUE(fields.Set("Flag", "1", error));
    // A comma is accepted as the decimal separator, so "1,25" is stored as 1.25.
    ASSERT_TRUE(fields.Set("Len", "1,25", error));
    // NaN is accepted and comes back as the string "NAN", since JSON has no number for it.
    ASSERT_TRUE(fields.Set("Bad", "nan", error));
    ASSERT_TRUE(fields.Set("Name", QString::fromUtf8("ООО \"Ёлка\""), error));
    // a cell of the print table
    ShortString cell;
    cell = QString::fromUtf8("Доска");
    // The cell offset of 256 from the table start is row 0, column 1, since each cell takes 256
    // bytes.
    std::memcpy(record.data() + TableAt + 256, &cell, sizeof cell); // row 0, column 1
    // The byte after the 19200 cell bytes is the table's next-row counter, reported as NextRow.
    record[TableAt + 19200] = 3;

    QJsonObject o = ToJson(record);
    EXPECT_EQ(o["Count"].toInt(), -12);
    EXPECT_TRUE(o["Flag"].toBool());
    EXPECT_DOUBLE_EQ(o["Len"].toDouble(), 1.25);
    EXPECT_EQ(o["Bad"].toString(), "NAN");
    EXPECT_EQ(o["Name"].toString(), QString::fromUtf8("ООО \"Ёлка\""));
    QJsonArray tables = o["DOBOf"].toArray();
    ASSERT_EQ(tables.size(), 1);
    QJsonObject t = tables[0].toObject();
    EXPECT_EQ(t["NextRow"].toInt(), 3);
    QJsonArray cells = t["Cells"].toArray();
    ASSERT_EQ(cells.size(), 15);
    ASSERT_EQ(cells[0].toArray().size(), 5);
    EXPECT_EQ(cells[0].toArray()[1].toString(), QString::fromUtf8("Доска"));
}

TEST(RecordFieldsTest, ExtendedValuesKeepMoreThanDoublePrecision) {
    QByteArray record(TableAt + 19201, '\0');
    // One third as a long double is copied to Len's offset 5, with no call to Set.
    Extended third(1.0L / 3.0L);
    std::memcpy(record.data() + 5, &third, sizeof third);
    RecordFields fields(SmallTable(), record);
    JsonWriter json;
    fields.WriteJson(json);
    // 21 significant digits: more than a double can hold
    EXPECT_TRUE(json.Text().contains("\"Len\":0.333333333333333333342"))
        << json.Text().toStdString();
}

// Every refused value names its field in the error. The cases are an unknown field, a fraction for
// an integer, a number beyond 32 bits, a flag other than 0 or 1, a non-number, an empty value, and
// a print table, which cannot be set. The final check shows that no refusal changes a byte of the
// record.
TEST(RecordFieldsTest, RefusesUnknownFieldsAndValuesThatDoNotFit) {
    QByteArray record(TableAt + 19201, '\0');
    const QByteArray before = record;
    RecordFields fields(SmallTable(), record);
    const struct {
        const char* name;
        const char* value;
    } cases[] = {{"Nope", "1"}, {"Count", "1.5"}, {"Count", "99999999999"},
                 {"Flag", "2"}, {"Len", "abc"},   {"Len", ""},
                 {"DOBOf", "x"}};
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(fields.Set(c.name, c.value, error)) << c.name << "=" << c.value;
        EXPECT_TRUE(error.contains(c.name)) << error.toStdString();
    }
    EXPECT_EQ(record, before);
}

TEST(JsonWriterTest, EscapesTextsAndWritesNonFiniteNumbersAsStrings) {
    JsonWriter json;
    json.BeginObject();
    json.Key("t");
    json.String(QString::fromUtf8("a\"b\\c\nд\x01"));
    json.Key("n");
    json.BeginArray();
    json.Number(std::numeric_limits<long double>::infinity());
    json.Number(-std::numeric_limits<long double>::infinity());
    json.Number(0.5L);
    json.Integer(-3);
    json.EndArray();
    json.EndObject();
    EXPECT_EQ(json.Text(), QString::fromUtf8(
                               "{\"t\":\"a\\\"b\\\\c\\nд\\u0001\",\"n\":[\"INF\",\"-INF\",0.5,-3]}")
                               .toUtf8());
}

} // namespace
