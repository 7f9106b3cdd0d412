// What a box design object reaches outside itself: the program folder, the catalog
// snapshot, the 3D box manager, the shared results list and the workflow's hook that
// makes a box type the current one. Owned by the application (or a test), shared by
// all box objects.
#pragma once

#include <QString>
#include <functional>

class Catalog;
class TBoxManager;
class TResultsList;

struct BoxContext {
    QString AppPath; // the program folder, ending with '/'
    const Catalog* catalog = nullptr;
    TBoxManager* boxManager = nullptr;
    TResultsList* results = nullptr;
    std::function<void(const QString&)> setCurrentBID;
};
