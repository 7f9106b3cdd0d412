// What the workflow controller needs from the window: the family pages, navigation,
// the caption, the banner and the gallery. The main window implements it; the
// controller never reaches for widgets itself.
#pragma once

#include <QString>

class QWidget;
class TBoxData;

class TWorkflowView {
public:
    virtual ~TWorkflowView() = default;

    // The input page of a family: 0 types I-1 … I-4, 1 types II-1 … VI, 2 types VIII-1 … VII-1.
    virtual QWidget* FamilyPage(int family) = 0;
    virtual void GoToPage(QWidget* page) = 0;
    // Shows the menu page "Ящик".
    virtual void GoToBoxMenu() = 0;
    virtual void SetDocument(const QString& document) = 0;
    virtual void SetBoxMenuCaption(const QString& caption) = 0;
    // The state of "Авторасчет".
    virtual bool AutoCalc() const = 0;
    virtual void ShowInfo(const QString& text) = 0;
    virtual void ShowWarning(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;
    virtual void HideInfo() = 0;
    virtual void ClearGallery() = 0;
    virtual void AddToFrameList(const TBoxData& box) = 0;
    // A calculation has filled the results list.
    virtual void ResultsFilled() = 0;
    // A calculation has failed: the results list is emptied (the 3D view and the drawing
    // keep the last good box).
    virtual void ResultsFailed() = 0;
    // Parent of the controller's message boxes and windows.
    virtual QWidget* DialogParent() = 0;
};
