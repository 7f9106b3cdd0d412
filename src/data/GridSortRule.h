// The sort a grid takes when the user clicks a column title: ascending on the first
// click, then alternating; another column starts ascending again.
#pragma once

#include <QString>

QString NextSortText(const QString& currentSort, const QString& field);
