// The working database's name as start-up and the update see it: a file, no file, or a
// link whose target cannot be reached (a share that is not mounted). An unreachable link
// is never taken for a missing file, so nothing is ever written over it; a link that
// works leads the file steps to its target.
#pragma once

#include <QString>

class DataBaseFile {
public:
    enum class State { Present, Missing, Unreachable };

    explicit DataBaseFile(const QString& path);

    State GetState() const { return FState; }
    // The file the name leads to: a link's target, otherwise the name itself.
    QString FilePath() const;
    // "Файл базы данных недоступен: …" with the name and, for a link, its target.
    QString UnreachableText() const;

private:
    QString FPath;
    QString FTarget; // empty unless the name is a link
    State FState = State::Missing;
};
