#include "UnicodeSql.h"

#include "SqliteRows.h"

#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

#include <memory>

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

QByteArrayView ArgumentBytes(sqlite3_value* v) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return QByteArrayView(text, sqlite3_value_bytes(v));
}

// A LIKE pattern read once per statement: its escape character and, for a pattern of the
// form '%' literal '%' (what a "contains" filter builds), the case-folded literal, which
// a row's folded text then only has to contain.
struct CompiledLike {
    QByteArray escapeBytes; // the ESCAPE argument as given, to see it is still the same
    QString pattern;
    QChar escape;
    bool contains = false;
    QString literal;

    CompiledLike(const QString& p, QChar e, QByteArray eBytes)
        : escapeBytes(std::move(eBytes)), pattern(p), escape(e) {
        const QList<uint> folded = p.toCaseFolded().toUcs4();
        const bool hasEscape = !e.isNull();
        const uint esc = hasEscape ? QString(e).toCaseFolded().toUcs4().value(0) : 0;
        if (folded.size() < 2 || folded.front() != '%' || folded.back() != '%' ||
            (hasEscape && (esc == '%' || esc == '_')))
            return;
        QList<uint> body;
        for (qsizetype i = 1; i + 1 < folded.size(); ++i) {
            const uint c = folded[i];
            if (hasEscape && c == esc) {
                if (i + 2 >= folded.size())
                    return; // the escape would take the closing '%'
                body << folded[++i];
            } else if (c == '%' || c == '_') {
                return;
            } else {
                body << c;
            }
        }
        literal =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(body.constData()), body.size());
        contains = true;
    }

    bool Matches(QString text) const {
        if (contains) // folded in place: the text is a copy of its own
            return std::move(text).toCaseFolded().contains(literal);
        return UnicodeLike(pattern, text, escape);
    }
};

void DeleteCompiledLike(void* p) {
    delete static_cast<CompiledLike*>(p);
}

// like(pattern, text [, escape]) is what "text LIKE pattern [ESCAPE escape]" calls. The
// pattern is compiled once and kept with the statement while it stays the same.
void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (AnyNull(argc, argv))
        return sqlite3_result_null(ctx);
    const QByteArrayView escapeBytes = argc == 3 ? ArgumentBytes(argv[2]) : QByteArrayView();
    auto* kept = static_cast<CompiledLike*>(sqlite3_get_auxdata(ctx, 0));
    if (kept && kept->escapeBytes == escapeBytes) {
        sqlite3_result_int(ctx, kept->Matches(ArgumentText(argv[1])));
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = QString::fromUtf8(escapeBytes);
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        escape = e[0];
    }
    auto compiled =
        std::make_unique<CompiledLike>(ArgumentText(argv[0]), escape, escapeBytes.toByteArray());
    sqlite3_result_int(ctx, compiled->Matches(ArgumentText(argv[1])));
    // SQLite may free it at once: it is not used after this.
    sqlite3_set_auxdata(ctx, 0, compiled.release(), DeleteCompiledLike);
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
