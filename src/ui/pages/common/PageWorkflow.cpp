/*
 * Looks up the controller of the main window that holds a page, or gives null when there is none.
 */
#include "PageWorkflow.h"

#include "ui/mainwindow/TMainForm.h"

TBoxController* PageWorkflow(const QWidget* page) {
    auto* main = qobject_cast<TMainForm*>(page->window());
    return main ? &main->Controller() : nullptr;
}
