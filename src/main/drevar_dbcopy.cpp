// drevar-dbcopy: copies a whole database into an empty one, keeping every row, key and
// stored design record and each table's highest key ever given. How a workshop moves its
// Data.db to a PostgreSQL server, and back.
//
//   drevar-dbcopy FROM TO
//
// FROM and TO are each a database file (Data.db; TO must not exist yet) or a server database
// postgresql://[user@][host][:port]/database[?host=SOCKET_FOLDER][&service=NAME], whose
// tables are made when it has none and must be empty otherwise. The password comes from
// ~/.pgpass or the service file, never from the command line. Exit code 0 when the copy is
// complete, 1 on bad arguments, 2 when the copy failed (the target is then unchanged).
#include "data/DataBaseCopy.h"
#include "data/DataConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

void Say(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

// Opens the database text names; a file target is created, a file source must exist.
bool OpenLocation(const QString& text, bool target, DataConnection& connection) {
    if (text.contains(QStringLiteral("://"))) {
        const std::optional<ServerSettings> server = ServerSettingsFromUri(text);
        if (!server) {
            Say(QStringLiteral("Неверный адрес базы на сервере (без пароля): ") + text);
            return false;
        }
        if (connection.OpenServer(*server))
            return true;
    } else if (target) {
        if (QFileInfo::exists(text)) {
            Say(QStringLiteral("Файл \"%1\" уже существует").arg(text));
            return false;
        }
        if (connection.Create(text))
            return true;
    } else if (connection.Open(text)) {
        return true;
    }
    Say(QStringLiteral("Не могу подключиться к базе данных \"%1\": %2")
            .arg(text, connection.ErrorText()));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        Say(QStringLiteral("drevar-dbcopy FROM TO: FROM и TO — файл базы (Data.db) или "
                           "postgresql://[user@][host][:port]/database"));
        return 1;
    }
    DataConnection from;
    DataConnection to;
    if (!OpenLocation(args[1], false, from))
        return 1;
    const bool newFile = !args[2].contains(QStringLiteral("://"));
    if (!OpenLocation(args[2], true, to))
        return 1;
    DataBaseCopy copy(from, to);
    copy.SetProgress([](const QString& table, qint64 rows) {
        std::fprintf(stderr, "\r%s: %lld", qUtf8Printable(table), static_cast<long long>(rows));
    });
    const bool done = copy.Run();
    std::fprintf(stderr, "\n");
    if (!done) {
        Say(QStringLiteral("Копирование не выполнено: ") + copy.ErrorText());
        const QString path = to.Path();
        to.Close();
        if (newFile)
            QFile::remove(path);
        return 2;
    }
    std::printf("Скопировано строк: %lld\n", static_cast<long long>(copy.RowsCopied()));
    return 0;
}
