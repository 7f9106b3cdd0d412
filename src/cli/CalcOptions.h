// The command line of drevar-calc, parsed.
#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

struct CalcOptions {
    QString bid;
    QString dbPath; // empty: Data.db beside the program
    QVector<QPair<QString, QString>> sets;
    bool json = false;
    QString blobIn;
    QString blobOut;
    QString pdfFile;  // the print sheet as PDF
    QString jpegFile; // the print sheet as JPEG pictures

    // The sheet is drawn to files: the program needs a GUI application (fonts, painting).
    bool WritesSheetFiles() const { return !pdfFile.isEmpty() || !jpegFile.isEmpty(); }

    // Parses the arguments after the program name. False with a message naming the
    // problem on bad arguments.
    static bool Parse(const QStringList& args, CalcOptions& out, QString& error);
    static QString Usage();
    // True when the raw arguments ask for sheet files (checked before the application exists).
    static bool AsksForSheetFiles(int argc, char** argv);
};
