// A classic INI file (sections, keys, values) kept in memory and stored as UTF-8:
// config.ini, Data/Properties.ini and the update log. Sections and keys match
// without regard to letter case; Save replaces the file atomically.
#pragma once

#include <QString>
#include <QStringList>
#include <SimpleIni.h>

class IniFile {
public:
    explicit IniFile(const QString& path);

    const QString& Path() const { return path_; }

    // Reads the file. A missing file gives an empty INI and true; a file that exists
    // but cannot be read (no permission, a folder, bad encoding) gives false.
    bool Load();
    // Writes a temporary file beside the target and renames it over the target, so a
    // failure part-way never leaves a truncated file. False when nothing was replaced, with
    // the reason in the program's words in error.
    bool Save(QString* error = nullptr) const;

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // A whole number; a missing or malformed value gives def.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // Stored as 0/1; any other whole number but 0 reads as true.
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    // Accepts a decimal comma or point ("0,03", "0.03"); malformed gives def.
    long double ReadFloat(const QString& section, const QString& key, long double def) const;

    bool ValueExists(const QString& section, const QString& key) const;
    bool SectionExists(const QString& section) const;
    QStringList ReadSection(const QString& section) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    // The shortest decimal text (decimal comma) that reads back as the same value.
    void WriteFloat(const QString& section, const QString& key, long double value);

    void DeleteKey(const QString& section, const QString& key);
    void EraseSection(const QString& section);

    // The text form WriteFloat stores and the parser ReadFloat uses.
    static QString FloatToIniText(long double value);
    static bool IniTextToFloat(const QString& text, long double& value);

private:
    QString path_;
    CSimpleIniA ini_;
};
