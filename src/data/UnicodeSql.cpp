#include "UnicodeSql.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace {

QString ArgumentText(sqlite3_value* v) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QString::fromUtf8(text, sqlite3_value_bytes(v));
}

void ResultText(sqlite3_context* ctx, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

bool AnyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    return false;
}

void LowerFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    ResultText(ctx, ArgumentText(argv[0]).toLower());
}

void UpperFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    ResultText(ctx, ArgumentText(argv[0]).toUpper());
}

// like(pattern, text [, escape]) is what "text LIKE pattern [ESCAPE escape]" calls.
void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    QChar escape;
    if (argc == 3) {
        const QString e = ArgumentText(argv[2]);
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        escape = e[0];
    }
    sqlite3_result_int(ctx, UnicodeLike(ArgumentText(argv[0]), ArgumentText(argv[1]), escape));
}

sqlite3* SqliteHandle(const QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

} // namespace

bool UnicodeLike(const QString& pattern, const QString& text, QChar escape) {
    const QList<uint> p = pattern.toCaseFolded().toUcs4();
    const QList<uint> s = text.toCaseFolded().toUcs4();
    const bool hasEscape = !escape.isNull();
    const uint esc = hasEscape ? QString(escape).toCaseFolded().toUcs4().value(0) : 0;

    // Greedy match that backtracks to the last '%' on a mismatch: O(|p|·|s|) at worst.
    qsizetype pi = 0, si = 0;
    qsizetype starP = -1, starS = 0;
    while (si < s.size()) {
        if (pi < p.size()) {
            const uint c = p[pi];
            if (hasEscape && c == esc) {
                if (pi + 1 < p.size() && p[pi + 1] == s[si]) {
                    pi += 2;
                    ++si;
                    continue;
                }
            } else if (c == '%') {
                starP = ++pi;
                starS = si;
                continue;
            } else if (c == '_' || c == s[si]) {
                ++pi;
                ++si;
                continue;
            }
        }
        if (starP < 0)
            return false;
        pi = starP;
        si = ++starS;
    }
    while (pi < p.size() && p[pi] == '%' && !(hasEscape && esc == '%'))
        ++pi;
    return pi == p.size();
}

bool RegisterUnicodeSqlFunctions(const QSqlDatabase& db) {
    sqlite3* h = SqliteHandle(db);
    if (!h)
        return false;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_function_v2(h, "lower", 1, flags, nullptr, LowerFunction, nullptr,
                                      nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(h, "upper", 1, flags, nullptr, UpperFunction, nullptr,
                                      nullptr, nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(h, "like", 2, flags, nullptr, LikeFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(h, "like", 3, flags, nullptr, LikeFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK;
}
