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

    // Parses the arguments after the program name. False with a message naming the
    // problem on bad arguments.
    static bool Parse(const QStringList& args, CalcOptions& out, QString& error);
    static QString Usage();
};
