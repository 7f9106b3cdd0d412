// Table views on both engines: stored values, scans past the model's fetch batch, changes
// by key, filters and sort that no user text can turn into SQL, Cyrillic letter case.
#include "data/TableView.h"
#include "EngineFixture.h"
#include "TestSupport.h"
#include "data/Currency.h"
#include "data/DataConnection.h"
#include "data/DefaultDataBase.h"
#include "data/GridSortRule.h"
#include "data/UnicodeSql.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

class TableViewTest : public ::testing::TestWithParam<SqlEngine> {
protected:
    void SetUp() override { OpenDefaultDataBase(GetParam(), connection, dir); }
    void TearDown() override { QDir(dir).removeRecursively(); }
    bool OnServer() const { return GetParam() == SqlEngine::Postgres; }

    QVariant Scalar(const QString& sql) {
        QSqlQuery q(connection.Database());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0) : QVariant();
    }

    void AddCostumers(TableView& v, const QStringList& names) {
        for (const QString& n : names) {
            v.Insert();
            v.SetValue("Item", n);
            ASSERT_TRUE(v.Post()) << v.ErrorText().toStdString();
        }
    }

    QString dir;
    DataConnection connection;
};

class SqliteViewTest : public TableViewTest {};

TEST(CurrencyTest, RoundsToFourDecimalsAndSaturates) {
    const struct {
        long double value;
        int64_t stored;
    } cases[] = {
        {12.34567L, 123457},
        {-12.34567L, -123457},
        {33.75L, 337500},
        {0.00004L, 0},
        {std::numeric_limits<long double>::infinity(), std::numeric_limits<int64_t>::max()},
        {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<int64_t>::lowest()},
    };
    for (const auto& k : cases)
        EXPECT_EQ(CurrencyFromFloat(k.value), k.stored) << static_cast<double>(k.value);
}

// The server's texts of its numeric(19,4) and timestamp(3) values in the stored forms.
TEST(ServerTextTest, CurrencyAndDateTimeTextsBecomeTheStoredForms) {
    const struct {
        const char* text;
        qint64 stored;
    } currencies[] = {
        {"12.3457", 123457},
        {"-12.3457", -123457},
        {"0.0000", 0},
        {"12", 120000},
        {"1.5", 15000},
        {"1.23455", 12346}, // past four decimals: half away from zero, as the server's cast
        {"-1.23455", -12346},
        {"1.23454", 12345},
        {"922337203685477.5807", std::numeric_limits<qint64>::max()},
        {"-922337203685477.5808", std::numeric_limits<qint64>::lowest()},
        {"922337203685477.5808", std::numeric_limits<qint64>::max()}, // saturated
        {"-99999999999999999999.0000", std::numeric_limits<qint64>::lowest()},
    };
    for (const auto& k : currencies)
        EXPECT_EQ(StoredCurrency(QString::fromLatin1(k.text)), k.stored) << k.text;
    const struct {
        const char* text;
        const char* stored;
    } dates[] = {
        {"2024-03-05 14:07:09", "2024-03-05 14:07:09.000"},
        {"2024-03-05 14:07:09.04", "2024-03-05 14:07:09.040"},
        {"2024-03-05 14:07:09.042", "2024-03-05 14:07:09.042"},
        {"2024-03-05 14:07:09.042917", "2024-03-05 14:07:09.042"},
    };
    for (const auto& k : dates)
        EXPECT_EQ(StoredDateTimeText(QString::fromLatin1(k.text)), QString::fromLatin1(k.stored));
    // Values of other columns, and anything from SQLite, pass unchanged.
    const SqlDialect server(SqlEngine::Postgres);
    EXPECT_EQ(server.StoredValue(ColumnType::Text, QString("12.5")), QVariant(QString("12.5")));
    EXPECT_TRUE(server.StoredValue(ColumnType::Currency, QVariant(QMetaType::fromType<QString>()))
                    .isNull());
    EXPECT_EQ(SqlDialect(SqlEngine::Sqlite).StoredValue(ColumnType::Currency, QString("1.5")),
              QVariant(QString("1.5")));
}

TEST_P(TableViewTest, ArchiveRowKeepsCurrencyDateAndRecordBytes) {
    TableView v(connection.Database(), ArchiveTableSchema());
    ASSERT_TRUE(v.Open());
    QByteArray record(40192, '\0');
    for (int i = 0; i < record.size(); ++i)
        record[i] = static_cast<char>(i * 7);
    const QDateTime when(QDate(2024, 3, 9), QTime(14, 5, 6, 789));

    v.Insert();
    v.SetValue("Costumer", QStringLiteral("ООО «Ёлка»"));
    v.SetCurrency("L", 12.34567L);
    v.SetDateTime("CreateDate", when);
    v.SetBlob("Data", record);
    v.SetValue("BoxType", "I-1");
    ASSERT_TRUE(v.Post()) << v.ErrorText().toStdString();

    EXPECT_EQ(v.PostedKey(), 1);
    EXPECT_EQ(v.AsInteger("BUID"), 1);
    // Exact decimals on the server, the integer × 10 000 in SQLite.
    EXPECT_EQ(Scalar("SELECT \"L\" FROM archive").toString(), OnServer() ? "12.3457" : "123457");
    EXPECT_EQ(v.AsCurrency("L"), 12.3457L);
    EXPECT_EQ(v.AsCurrency("W"), 0.0L); // empty
    EXPECT_EQ(v.AsDateTime("CreateDate"), when);
    EXPECT_EQ(Scalar(OnServer() ? "SELECT to_char(\"CreateDate\", 'YYYY-MM-DD HH24:MI:SS.MS') "
                                  "FROM archive"
                                : "SELECT CreateDate FROM archive")
                  .toString(),
              "2024-03-09 14:05:06.789");
    EXPECT_EQ(v.AsBlob("Data"), record);
    EXPECT_EQ(v.AsString("Costumer"), QStringLiteral("ООО «Ёлка»"));

    ASSERT_TRUE(v.Edit());
    v.SetCurrency("Cost", 1500.5L);
    ASSERT_TRUE(v.Post());
    EXPECT_EQ(v.AsCurrency("Cost"), 1500.5L);
    EXPECT_EQ(v.AsBlob("Data"), record);
    ASSERT_TRUE(v.Delete());
    EXPECT_EQ(v.RecordCount(), 0);
    EXPECT_TRUE(v.Eof());
}

// A view reads one batch when it opens and the rest as rows are asked for: scans, counts,
// jumps and searches see every row once, in order, whichever way the rows were read.
TEST_P(TableViewTest, ScansAndCountsSeeEveryRowBeyondTheFirstBatch) {
    {
        QSqlQuery q(connection.Database());
        connection.Database().transaction();
        q.prepare("INSERT INTO costumers (\"Item\") VALUES (?)");
        for (int i = 0; i < 600; ++i) {
            q.addBindValue(QStringLiteral("Заказчик %1").arg(i));
            ASSERT_TRUE(q.exec());
        }
        connection.Database().commit();
    }
    TableView v(connection.Database(), CostumersTableSchema());
    v.SetFetchBatch(50);
    ASSERT_TRUE(v.Open());
    EXPECT_EQ(v.HeldRowCount(), 50);
    EXPECT_EQ(v.RecordCount(), 600);
    QList<qint64> keys;
    for (v.First(); !v.Eof(); v.Next())
        keys << v.AsInteger("CID");
    ASSERT_EQ(keys.size(), 600);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()) &&
                std::adjacent_find(keys.begin(), keys.end()) == keys.end());

    ASSERT_TRUE(v.Reopen());
    v.Last();
    EXPECT_EQ(v.AsString("Item"), QStringLiteral("Заказчик 599"));
    ASSERT_TRUE(v.Reopen());
    while (v.ReadOn()) {
    }
    EXPECT_EQ(v.HeldRowCount(), 600);
    EXPECT_EQ(v.Cell(321, "Item").toString(), QStringLiteral("Заказчик 321"));
    ASSERT_TRUE(v.Reopen());
    EXPECT_TRUE(v.Locate("Item", QStringLiteral("ЗАКАЗЧИК 555")));
    EXPECT_EQ(v.RecNo(), 555);
    // A sort of a partly read view orders every row; it reads only a batch in the new order,
    // and a sort equal to the one in force reads nothing.
    ASSERT_TRUE(v.Reopen());
    ASSERT_TRUE(v.SetSort(""));
    EXPECT_EQ(v.HeldRowCount(), 50);
    ASSERT_TRUE(v.SetSort("Item DESC"));
    EXPECT_EQ(v.HeldRowCount(), 50);
    EXPECT_EQ(v.Cell(0, "Item").toString(), QStringLiteral("Заказчик 99"));
    QStringList items;
    for (v.First(); !v.Eof(); v.Next())
        items << v.AsString("Item");
    QStringList descending = items;
    std::sort(descending.begin(), descending.end(), std::greater<QString>());
    EXPECT_EQ(items.size(), 600);
    EXPECT_TRUE(items == descending);
    EXPECT_EQ(items.value(0), QStringLiteral("Заказчик 99"));
    ASSERT_TRUE(v.SetSort(""));

    // Rows another workstation deletes before they were read: the count follows, and the
    // grid is told.
    ASSERT_TRUE(v.Reopen());
    int told = 0;
    v.SetRowsVanishedHandler([&told] { ++told; });
    {
        QSqlQuery q(connection.Database());
        ASSERT_TRUE(q.exec("DELETE FROM costumers WHERE \"CID\" > "
                           "(SELECT min(\"CID\") + 499 FROM costumers)"));
    }
    EXPECT_FALSE(v.Cell(599, "Item").isValid());
    EXPECT_EQ(v.RecordCount(), 500);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(v.Cell(499, "Item").toString(), QStringLiteral("Заказчик 499"));
    ASSERT_TRUE(v.DeleteAll());
    EXPECT_EQ(Scalar("SELECT count(*) FROM costumers").toInt(), 0);
}

// The drop-downs take each text once, in the order of the row it first appears in, from a
// view whose rows are only partly read: the same list a scan of every row gives, whatever
// the sort and filter, and the view's rows are not read for it.
TEST_P(TableViewTest, DistinctTextsAreTheScansTextsWithoutReadingTheRows) {
    const QStringList names{"ООО Лес", "ооо лес", "", "Тара", "ООО Лес ", "Ящики", "тара"};
    {
        QSqlQuery q(connection.Database());
        connection.Database().transaction();
        q.prepare("INSERT INTO costumers (\"Item\") VALUES (?)");
        for (int i = 0; i < 300; ++i) {
            q.addBindValue(i % 11 == 3 ? QVariant() : QVariant(names.at((i * 5 + i / 7) % 7)));
            ASSERT_TRUE(q.exec());
        }
        connection.Database().commit();
    }
    auto scanned = [](TableView& view) {
        QStringList texts;
        for (view.First(); !view.Eof(); view.Next())
            if (!texts.contains(view.AsString("Item")))
                texts << view.AsString("Item");
        return texts;
    };
    struct Case {
        QString sort;
        bool filtered;
    } cases[] = {{"", false}, {"Item DESC", false}, {"Item ASC", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.sort + (c.filtered ? " filtered" : "")));
        TableView partly(connection.Database(), CostumersTableSchema());
        TableView whole(connection.Database(), CostumersTableSchema());
        partly.SetFetchBatch(40);
        for (TableView* v : {&partly, &whole}) {
            ASSERT_TRUE(v->SetSort(c.sort));
            ASSERT_TRUE(v->SetFilter(ViewFilter::Contains(QStringLiteral("Item"), "лес")));
            ASSERT_TRUE(v->SetFiltered(c.filtered));
            ASSERT_TRUE(v->Open());
        }
        const bool partlyRead = !partly.AllRowsHeld();
        const QStringList texts = partly.DistinctTexts("Item");
        if (partlyRead) {
            EXPECT_EQ(partly.HeldRowCount(), 40);
        }
        EXPECT_EQ(texts, scanned(whole));
        EXPECT_EQ(texts, partly.DistinctTexts("Item")); // now from the rows held
        EXPECT_GE(texts.size(), c.filtered ? 3 : 6);
    }
}

TEST_P(TableViewTest, ContainsFilterFoldsCyrillicAndTakesUserTextLiterally) {
    TableView v(connection.Database(), CostumersTableSchema());
    ASSERT_TRUE(v.Open());
    AddCostumers(v, {"Иванов", "ПЕТРОВ и сыновья", "ООО «Ёлка»", "скидка 50%_x", "O'Brien"});
    const struct {
        const char* text;
        int rows;
    } cases[] = {
        {"петров", 1}, {"ЁЛК", 1}, {"ИВАН", 1},         {"о", 3},   {"%", 1},
        {"_", 1},      {"", 5},    {"x' OR '1'='1", 0}, {"o'b", 1},
    };
    ASSERT_TRUE(v.SetFiltered(true));
    for (const auto& k : cases) {
        ASSERT_TRUE(v.SetFilter(ViewFilter::Contains("Item", QString::fromUtf8(k.text))))
            << k.text << " " << v.ErrorText().toStdString();
        EXPECT_EQ(v.RecordCount(), k.rows) << k.text;
    }
    EXPECT_EQ(Scalar("SELECT count(*) FROM costumers").toInt(), 5);
    // A misspelt column is refused rather than compared as a text.
    EXPECT_FALSE(v.SetFilter(ViewFilter::Contains("Nmae", "Nmae")));
    EXPECT_EQ(v.Filter(), ViewFilter::Contains("Item", "o'b"));
    EXPECT_EQ(Scalar("SELECT lower('ПЕТРОВ Ёж')").toString(), QStringLiteral("петров ёж"));
    EXPECT_TRUE(
        Scalar(OnServer() ? "SELECT 'ИВАНОВ' ILIKE '%ива%'" : "SELECT 'ИВАНОВ' LIKE '%ива%'")
            .toBool());
    // What a workshop types and what it stored differ in letter case only.
    AddCostumers(v, {"ООО Ромашка"});
    ASSERT_TRUE(v.SetFilter(ViewFilter::Contains("Item", "ооо ромашка")));
    EXPECT_EQ(v.RecordCount(), 1);
    EXPECT_TRUE(v.Locate("Item", "ооо ромашка"));
}

TEST_P(TableViewTest, DateRangeFilterIncludesBothEnds) {
    TableView v(connection.Database(), WorkTableSchema());
    ASSERT_TRUE(v.Open());
    for (int day : {1, 10, 20, 31}) {
        v.Insert();
        v.SetDateTime("CreateDate", QDateTime(QDate(2025, 1, day), QTime(12, 0)));
        ASSERT_TRUE(v.Post());
    }
    ASSERT_TRUE(
        v.SetFilter(ViewFilter::Between("CreateDate", QDateTime(QDate(2025, 1, 10), QTime(0, 0)),
                                        QDateTime(QDate(2025, 1, 20), QTime(23, 59)))));
    ASSERT_TRUE(v.SetFiltered(true));
    EXPECT_EQ(v.RecordCount(), 2);
}

TEST_P(TableViewTest, SortTakesOnlyAColumnAndADirection) {
    TableView v(connection.Database(), CostumersTableSchema());
    ASSERT_TRUE(v.Open());
    AddCostumers(v, {"Б", "В", "А"});
    ASSERT_TRUE(v.SetSort("Item DESC"));
    v.First();
    EXPECT_EQ(v.AsString("Item"), "В");
    ASSERT_TRUE(v.SetSort("item asc"));
    v.First();
    EXPECT_EQ(v.AsString("Item"), "А");
    for (const char* bad :
         {"Nope ASC", "Item SIDEWAYS", "Item; DROP TABLE costumers", "Item ASC x"})
        EXPECT_FALSE(v.SetSort(bad)) << bad;
    EXPECT_EQ(v.Sort(), "item asc");
    ASSERT_TRUE(v.SetSort(""));
    v.First();
    EXPECT_EQ(v.AsString("Item"), "Б") << "table order";
    EXPECT_EQ(v.RecordCount(), 3);
}

// A new sort orders the rows already held instead of asking the database again, and a view
// reads on from its last row by that row's sort value and key: both must give the order the
// query gives, for empty values, equal values (by key), numbers stored as integers and as
// reals, a text in a number column, letter case, Cyrillic and a letter beyond U+FFFF
// against one just below it.
TEST_P(TableViewTest, SortingTheHeldRowsGivesTheOrderOfTheQuery) {
    const QVariant none;
    const QString astral = QString::fromUcs4(U"\U0001D538"); // beyond U+FFFF
    const QString fullWidthA(QChar(0xFF21));
    const QVariant rows[][3] = {
        // Costumer, Cost, CreateDate
        {"Ромашка", 300, "2025-01-02 10:00:00.000"},
        {none, none, none},
        {"", -5, "2025-01-01 00:00:00.000"},
        {"ромашка", 2.5, "2025-01-01 00:00:00.000"},
        {"Ромашка", 300, "2024-12-31 23:59:59.999"},
        {"a", "x", "2025-01-02 10:00:00.000"},
        {"A", 0, "2025-01-03 00:00:00.000"},
        {"ё", 300, none},
        {"е", std::numeric_limits<qlonglong>::max(), "2025-01-01 00:00:00.000"},
        {astral, std::numeric_limits<qlonglong>::min(), "2025-01-01 00:00:00.000"},
        {fullWidthA, 2, "2025-01-01 00:00:00.000"},
        {"Ромашка", none, "2025-01-02 10:00:00.000"},
    };
    QSqlQuery insert(connection.Database());
    ASSERT_TRUE(insert.prepare("INSERT INTO archive (\"Costumer\", \"Cost\", \"CreateDate\", "
                               "\"BoxType\") VALUES (?, ?, ?, 'I-1')"));
    const SqlDialect dialect(GetParam());
    for (const auto& r : rows) {
        // The server holds exact decimals only: no text or binary fraction in a currency.
        if (OnServer() &&
            (r[1].typeId() == QMetaType::Double || r[1].typeId() == QMetaType::QString ||
             r[1].typeId() == QMetaType::QByteArray || r[1].typeId() == QMetaType::Char))
            continue;
        insert.addBindValue(r[0]);
        insert.addBindValue(dialect.BindValue(ColumnType::Currency, r[1]));
        insert.addBindValue(r[2]);
        ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
    }
    const int stored = Scalar("SELECT count(*) FROM archive").toInt();
    auto keys = [](const TableView& v) {
        QList<qint64> k;
        for (int i = 0; i < v.RecordCount(); ++i)
            k << v.Cell(i, "BUID").toLongLong();
        return k;
    };
    TableView held(connection.Database(), ArchiveTableSchema());
    ASSERT_TRUE(held.Open());
    for (const bool filtered : {false, true}) {
        ASSERT_TRUE(held.SetFilter(ViewFilter::Contains("Costumer", "ромаш")));
        ASSERT_TRUE(held.SetFiltered(filtered));
        for (const char* sort : {"Costumer ASC", "Costumer DESC", "Cost ASC", "Cost DESC",
                                 "CreateDate ASC", "CreateDate DESC", "BUID DESC", ""}) {
            ASSERT_TRUE(held.SetSort(sort));
            // The whole query at once, and read two rows at a time on from the last held.
            TableView queried(connection.Database(), ArchiveTableSchema());
            TableView paged(connection.Database(), ArchiveTableSchema());
            paged.SetFetchBatch(2);
            for (TableView* v : {&queried, &paged}) {
                ASSERT_TRUE(v->SetSort(sort));
                ASSERT_TRUE(v->SetFilter(held.Filter()));
                ASSERT_TRUE(v->SetFiltered(filtered));
                ASSERT_TRUE(v->Open());
            }
            EXPECT_EQ(paged.HeldRowCount(), 2);
            EXPECT_EQ(keys(held), keys(queried)) << sort << (filtered ? " filtered" : "");
            EXPECT_EQ(keys(paged), keys(queried)) << sort << (filtered ? " filtered" : "");
            EXPECT_EQ(held.RecordCount(), filtered ? (OnServer() ? 3 : 4) : stored);
            EXPECT_EQ(held.RecNo(), 0);
        }
    }
}

TEST_P(TableViewTest, PostingARowTheFilterHidesStillGivesItsKey) {
    TableView v(connection.Database(), DataTableSchema());
    ASSERT_TRUE(v.Open());
    ASSERT_TRUE(v.SetFilter(ViewFilter::Equals("TID", 5)));
    ASSERT_TRUE(v.SetFiltered(true));
    v.Insert();
    v.SetValue("TID", 9);
    ASSERT_TRUE(v.Post());
    EXPECT_EQ(v.PostedKey(), 69);
    EXPECT_EQ(v.RecordCount(), 6);
    EXPECT_EQ(v.AsInteger("TID"), 5);
}

TEST(GridSortRuleTest, ClicksAlternateAndAnotherColumnStartsAscending) {
    const struct {
        const char* current;
        const char* field;
        const char* next;
    } cases[] = {
        {"", "Cost", "Cost ASC"},          {"Cost ASC", "Cost", "Cost DESC"},
        {"Cost DESC", "Cost", "Cost ASC"}, {"Cost DESC", "Item", "Item ASC"},
        {"Item ASC", "Cost", "Cost ASC"},  {"WID ASC", "W", "W ASC"},
        {"W ASC", "WID", "WID ASC"},       {"Costumer ASC", "Cost", "Cost ASC"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(NextSortText(k.current, k.field), QString::fromUtf8(k.next)) << k.current;
}

// LIKE in SQL reads its pattern once per statement and takes a short way for "%text%":
// over many rows it must answer as the pattern match does for every row.
TEST_P(SqliteViewTest, LikeInSqlAnswersAsThePatternMatchOnEveryRow) {
    const QStringList texts = {"Иванов", "ИВАНОВА", "иван",  "",  "50%_x", "a\\b",
                               "Ёлка",   "O'Brien", "xx%yy", "%", "ab",    "AB_"};
    QSqlQuery q(connection.Database());
    ASSERT_TRUE(q.exec("CREATE TEMP TABLE t (n INTEGER, s TEXT)"));
    ASSERT_TRUE(q.prepare("INSERT INTO t VALUES (?, ?)"));
    for (int i = 0; i < texts.size(); ++i) {
        q.addBindValue(i);
        q.addBindValue(texts[i]);
        ASSERT_TRUE(q.exec());
    }
    for (const char* pattern : {"%иван%", "%ИВАН%", "%%", "%\\%%", "%\\_%", "%a\\\\b%", "%ёл%",
                                "%'%", "ив%", "%ов", "%a_%", "%\\%", "%x%y%", "%b_"}) {
        const QString p = QString::fromUtf8(pattern);
        ASSERT_TRUE(q.prepare("SELECT s LIKE ? ESCAPE '\\' FROM t ORDER BY n"));
        q.addBindValue(p);
        ASSERT_TRUE(q.exec());
        for (int i = 0; i < texts.size(); ++i) {
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toBool(), UnicodeLike(p, texts[i], '\\'))
                << pattern << " ~ " << texts[i].toStdString();
        }
    }
}

TEST(UnicodeLikeTest, MatchesLikeSqlWithFoldedLetterCase) {
    const struct {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"%ива%", "ИВАНОВ", true}, {"Ё%", "ёлка", true},   {"a_c", "ABC", true},
        {"a_c", "AC", false},      {"%", "", true},        {"", "", true},
        {"", "x", false},          {"abc", "abcd", false}, {"%a%b%", "xAxxBx", true},
        {"%a%b", "ba", false},     {"%%%x", "yyx", true},  {"\\%%", "%x", true},
        {"\\%%", "x%", false},     {"%\\_", "a_", true},   {"%\\_", "ab", false},
        {"\\", "\\", false},
    };
    for (const auto& k : cases)
        EXPECT_EQ(UnicodeLike(QString::fromUtf8(k.pattern), QString::fromUtf8(k.text), '\\'),
                  k.match)
            << k.pattern << " ~ " << k.text;
    EXPECT_TRUE(UnicodeLike("a\\b", "A\\B")) << "no escape character: backslash is plain";
}

INSTANTIATE_FOR_BOTH_ENGINES(TableViewTest);
INSTANTIATE_TEST_SUITE_P(Engines, SqliteViewTest, ::testing::Values(SqlEngine::Sqlite), EngineName);

} // namespace
