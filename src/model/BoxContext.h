// What a box design object reaches outside itself: the program folder, the catalog
// snapshot, the block list of the 3D model, the shared results list, the workflow's hook that
// makes a box type the current one and the window's printing. Owned by the application (or a
// test), shared by all box objects.
#pragma once

#include <QString>
#include <functional>

class Catalog;
class BlockList;
class TResultsList;
class TPrintHost;

struct BoxContext {
    QString AppPath; // the program folder, ending with '/'
    const Catalog* catalog = nullptr;
    BlockList* blocks = nullptr; // the box manager's list in the window; may be null
    TResultsList* results = nullptr;
    std::function<void(const QString&)> setCurrentBID;
    TPrintHost* printHost = nullptr; // the window's printing; null without a window
};
