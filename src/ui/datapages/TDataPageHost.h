// What the data pages need of the window: the database with its views, the workflow
// controller of the box types and the window's notices and dialogs.
#pragma once

class DataBase;
class TBoxController;
class TWorkflowView;

struct TDataPageHost {
    DataBase& db;
    TBoxController& controller;
    TWorkflowView& view;
};
