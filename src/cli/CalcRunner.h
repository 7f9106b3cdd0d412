// One box calculation without the window: defaults or a stored record, field settings,
// the input page's rules, the calculation, then a table for people or one JSON object.
#pragma once

#include "CalcOptions.h"

#include <QByteArray>
#include <QString>

class TBoxData;
class TResultsList;
struct FieldDef;

class CalcRunner {
public:
    // SheetFailed: the calculation succeeded but the print sheet asked for with --pdf or
    // --jpeg could not be built or written.
    enum ExitCode { Ok = 0, BadArguments = 1, CalculationFailed = 2, SheetFailed = 3 };

    // appPath: the program folder (ending with '/'), for Data.db and Data/Properties.ini.
    explicit CalcRunner(QString appPath) : FAppPath(std::move(appPath)) {}

    // Runs the calculation; out receives what goes to standard output, err the messages.
    int Run(const CalcOptions& options, QByteArray& out, QString& err);

private:
    QString FAppPath;
};
