// Starting the program again: the program file with one argument (none when empty);
// the running instance carries on until it ends itself.
#pragma once

#include <QString>

bool RestartApp(const QString& argument);
