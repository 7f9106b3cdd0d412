/*
 * Helpers for the update tests that prepare database files, query them and read back the update's
 * log. WriteDataBase restores the default database and then runs the given statements through
 * Exec. ArchiveRows and CostumerRows build numbered INSERT statements to feed into it. LogMessages
 * and LogKeys both take the pairs parsed by LogEntries.
 */
#include "UpdateFixture.h"

#include "data/DataConnection.h"
#include "data/DefaultDataBase.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace updatefixture {

// All statements share one transaction. ASSERT_TRUE returns from this function on the first
// failing statement, so nothing is committed in that case. The failing SQL is cut to 200
// characters in the message.
void Exec(const QString& path, const QStringList& statements) {
    DataConnection c;
    ASSERT_TRUE(c.Open(path)) << c.ErrorText().toStdString();
    QSqlDatabase db = c.Database();
    db.transaction();
    QSqlQuery q(db);
    for (const QString& sql : statements)
        ASSERT_TRUE(q.exec(sql)) << sql.left(200).toStdString() << ": "
                                 << q.lastError().text().toStdString();
    ASSERT_TRUE(db.commit());
}

void WriteDataBase(const QString& path, const QStringList& statements) {
    QString error;
    ASSERT_TRUE(RestoreDefaultDataBase(path, &error)) << error.toStdString();
    Exec(path, statements);
}

// EXPECT_TRUE is used here because ASSERT_ macros only work in functions returning void. On an
// open or query failure, the test is marked failed and an empty vector comes back.
std::vector<QVariant> Column(const QString& path, const QString& sql) {
    std::vector<QVariant> values;
    DataConnection c;
    EXPECT_TRUE(c.Open(path)) << c.ErrorText().toStdString();
    QSqlQuery q(c.Database());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
    while (q.next())
        values.push_back(q.value(0));
    return values;
}

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened yields an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Example: ArchiveRows(3, 2, 100) gives "Заказчик 3" with Cost 30000 and "Заказчик 4" with Cost
// 40000. Each row gets a 100-byte randomblob record.
QStringList ArchiveRows(int first, int count, int bytes) {
    QStringList sql;
    for (int i = first; i < first + count; ++i)
        sql << QStringLiteral("INSERT INTO archive (Costumer, CreateDate, Cost, Data, L, W, H, "
                              "BoxType, M3) VALUES ('Заказчик %1', '2024-03-05 14:07:09.042', "
                              "%2, randomblob(%3), 12000, 8000, 6000, 'I-1', 5760)")
                   .arg(i)
                   .arg(i * 10000)
                   .arg(bytes);
    return sql;
}

QStringList CostumerRows(int first, int count) {
    QStringList sql;
    for (int i = first; i < first + count; ++i)
        sql << QStringLiteral("INSERT INTO costumers (Item, Comment) VALUES ('Клиент %1', "
                              "'заметка %1')")
                   .arg(i);
    return sql;
}

namespace {

// The entries of the [Log] section as key and value, in file order.
std::vector<std::pair<QString, QString>> LogEntries(const QString& logPath) {
    std::vector<std::pair<QString, QString>> entries;
    QFile f(logPath);
    // A missing log gives no entries, so LogMessages and LogKeys return empty lists.
    if (!f.open(QIODevice::ReadOnly))
        return entries;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QChar('\n'));
    EXPECT_EQ(lines.value(0), QStringLiteral("[Log]"));
    for (int i = 1; i < lines.size(); ++i) {
        const int eq = lines[i].indexOf(QChar('='));
        // Lines with no '=', or with '=' first, are skipped. The key ends at the first '=', so
        // "a=b=c" gives key "a" and value "b=c".
        if (eq > 0)
            entries.emplace_back(lines[i].left(eq), lines[i].mid(eq + 1));
    }
    return entries;
}

} // namespace

QStringList LogMessages(const QString& logPath) {
    QStringList messages;
    for (const auto& entry : LogEntries(logPath))
        messages << entry.second;
    return messages;
}

QStringList LogKeys(const QString& logPath) {
    QStringList keys;
    for (const auto& entry : LogEntries(logPath))
        keys << entry.first;
    return keys;
}

} // namespace updatefixture
