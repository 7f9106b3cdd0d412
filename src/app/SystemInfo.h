// What the information window tells about the machine: computer and user name and the
// total physical memory. A name that cannot be found is "Не определено".
#pragma once

#include <QString>

QString ComputerName();
QString UserName();
double PhysicalMemoryMegabytes();
// The text of the information window.
QString InformationText();
