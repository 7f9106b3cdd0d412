// The workflow a family page belongs to: the window's controller, for the page commands
// that ask for the current design or show the workflow's problem messages ("Настроить
// брусья" and the like).
#pragma once

class QWidget;
class TBoxController;

// The controller of the main window holding page; null for a page shown on its own.
TBoxController* PageWorkflow(const QWidget* page);
