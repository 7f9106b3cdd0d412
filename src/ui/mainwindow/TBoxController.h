// The workflow of the box types: registration, the current type, opening a type, the
// calculation request, the readiness check before printing or storing, the problem
// messages and the commands that reset, save or reopen the current design. Owned by
// the main window; tests drive it through the window without a person.
#pragma once

#include "model/BoxContext.h"

#include <QString>
#include <memory>
#include <vector>

class QWidget;
class TBoxData;
class TWorkflowView;

class TBoxController {
public:
    // ctx is shared with every box object; its setCurrentBID is pointed at this controller.
    TBoxController(TWorkflowView& view, BoxContext& ctx);
    ~TBoxController();
    TBoxController(const TBoxController&) = delete;
    TBoxController& operator=(const TBoxController&) = delete;

    void RegisterBoxes();
    TBoxData* FindBoxByBID(const QString& BID) const;
    TBoxData* GetCurrentBox() const;
    QWidget* GetBoxTab(const QString& BID);
    void PrepareBox(const QString& ID, bool Jump, bool UpdateData);
    void ActionCalcExecute();
    // Recalculates the current box from its inputs and checks that it can be printed or
    // stored; box receives it on success.
    bool GetReadyBox(bool ShowMessages, TBoxData*& box);
    // Shows problem code; detail, when given, follows the text on a second line.
    bool ShowProblem(int code, const QString& detail = {});
    void SetCurrentUID();

    // Commands on the current type.
    void CommandNew();                 // "Новый"
    void CommandDefault();             // "По умолчанию"
    void CommandSetCurrentAsDefault(); // "Установить текущие \"по умолчанию\""
    void CommandCurrent();             // "Текущий ящик"
    void CommandLast();                // "Последний"
    void CommandData();                // "Данные"
    void CommandCopyDescription(); // "Скопировать описание"
    void CommandChangeMask();      // "Настроить описание"
    // "Обновить значения": the box types refill their selectors from the catalog.
    void ReloadAllData();

    const std::vector<std::unique_ptr<TBoxData>>& BoxList() const { return FBoxList; }
    QString CurrentBID;
    bool Started = false;
    // The text of the last problem shown (tests and the screenshot mode read it).
    QString LastProblem() const { return FLastProblem; }

    static QString ProblemText(int code);

private:
    // Reads the page into the record: until the input pages exist, the page rules the
    // core applies to the record itself.
    bool CollectBoxData(TBoxData& box);
    // The same, with an error raised on the way counting as a refusal.
    bool CollectSafely(TBoxData& box);
    // After a calculation: the banner names the first part too small to be built.
    void WarnOfUnbuildableParts();
    // A file that could not be written: the reason in a message box, never a success banner.
    void TellWriteFailure(const QString& reason);
    // The caption of the page field that refused the box's inputs, or empty.
    static QString RefusedFieldCaption(const TBoxData& box);
    // After a failed calculation of box: no results and no price or weight stay on screen.
    void ShowCalcFailed(TBoxData& box);

    TWorkflowView& FView;
    BoxContext& FCtx;
    std::vector<std::unique_ptr<TBoxData>> FBoxList;
    QString FLastProblem;
    // The banner shows that the last calculation failed.
    bool FShowsCalcFailure = false;
};
