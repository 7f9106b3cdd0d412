/*
 * Drives the box types through their workflow. RegisterBoxes builds one object per registered type
 * into FBoxList, puts each on its family's page, lists the enabled ones in the gallery and makes
 * the first registered type current. CurrentBID names the current type, and GetCurrentBox resolves
 * it to an enabled box or null. PrepareBox opens a type and may call ActionCalcExecute. That
 * method and GetReadyBox run the same chain of collect (CBD, then PrepareForCalculation), Calc and
 * SBD, and report the first failing step as a numbered problem through ShowProblem. Between
 * construction and destruction the shared context's setCurrentBID callback writes into this
 * object.
 */
#include "TBoxController.h"

#include "TWorkflowView.h"
#include "families/BoxRegistry.h"
#include "model/PartWarnings.h"
#include "model/TBoxData.h"
#include "model/TBoxPage.h"
#include "model/TResultsList.h"
#include "ui/controls/Prompt.h"
#include "ui/windows/TMaskEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>
#include <exception>

namespace {

// Dialog titles: ProblemTitle for ShowProblem's message boxes, ConfirmTitle for the two
// confirmations, ErrorTitle for write failures.
const QString ProblemTitle = QStringLiteral("Упс");
const QString ConfirmTitle = QStringLiteral("Внимание");
const QString ErrorTitle = QStringLiteral("Ошибка");

// The window's page index of a family folder.
int FamilyPageIndex(const char* family) {
    const QLatin1String name(family);
    // "i1" gives 0 and "i2" gives 1; any other family, an unknown one included, lands on page 2.
    return name == QLatin1String("i1") ? 0 : (name == QLatin1String("i2") ? 1 : 2);
}

} // namespace

TBoxController::TBoxController(TWorkflowView& view, BoxContext& ctx) : FView(view), FCtx(ctx) {
    // The callback captures this, so the destructor clears it and the context keeps no callback
    // into a destroyed controller.
    FCtx.setCurrentBID = [this](const QString& bid) { CurrentBID = bid; };
}

TBoxController::~TBoxController() {
    FCtx.setCurrentBID = nullptr;
}

void TBoxController::RegisterBoxes() {
    // Each call rebuilds the list from scratch. Every type's create gets the shared context and
    // the page of its family.
    FBoxList.clear();
    for (const BoxTypeEntry& type : BoxTypes())
        FBoxList.push_back(type.create(FCtx, FView.FamilyPage(FamilyPageIndex(type.family))));
    // With no types registered, problem 2 is shown and the gallery and CurrentBID are left as they
    // were.
    if (FBoxList.empty()) {
        ShowProblem(2);
        return;
    }
    FView.ClearGallery();
    // Init runs for every box, disabled ones included; only enabled boxes get a gallery entry.
    for (auto& box : FBoxList) {
        box->Init();
        if (box->RegInfo.Enable)
            FView.AddToFrameList(*box);
    }
    // The first registered type becomes current even when disabled, and GetCurrentBox then gives
    // null until another type is chosen.
    CurrentBID = FBoxList.front()->RegInfo.BID;
}

TBoxData* TBoxController::FindBoxByBID(const QString& BID) const {
    // Disabled boxes are skipped below, so the BID of a disabled type also gives null.
    if (BID.isEmpty())
        return nullptr;
    for (const auto& box : FBoxList) {
        if (box->RegInfo.Enable && box->RegInfo.BID == BID)
            return box.get();
    }
    return nullptr;
}

TBoxData* TBoxController::GetCurrentBox() const {
    return FindBoxByBID(CurrentBID);
}

// Checks run in order: an empty list gives problem 2, an empty BID gives problem 1, and an unknown
// or disabled BID gives problem 3. The tab sheet comes back null if it is not a QWidget.
QWidget* TBoxController::GetBoxTab(const QString& BID) {
    if (FBoxList.empty()) {
        ShowProblem(2);
        return nullptr;
    }
    if (BID.isEmpty()) {
        ShowProblem(1);
        return nullptr;
    }
    TBoxData* box = FindBoxByBID(BID);
    if (!box) {
        ShowProblem(3);
        return nullptr;
    }
    return qobject_cast<QWidget*>(box->RegInfo.TabSheet);
}

void TBoxController::PrepareBox(const QString& ID, bool Jump, bool UpdateData) {
    if (ID.isEmpty()) {
        ShowProblem(1);
        return;
    }
    // CurrentBID takes the new ID before it is resolved, so an unknown or disabled ID changes it
    // and the method returns without a message.
    CurrentBID = ID;
    TBoxData* box = GetCurrentBox();
    if (!box)
        return;
    if (UpdateData)
        box->SBD();
    if (Jump) {
        // Switches to the type's tab only when GetBoxTab finds it, then to the box menu in either
        // case.
        if (QWidget* page = GetBoxTab(ID))
            FView.GoToPage(page);
        FView.GoToBoxMenu();
    }
    // The document caption is the type's name in double quotes: a name X shows as "X".
    FView.SetDocument(QStringLiteral("\"") + box->RegInfo.Name + QStringLiteral("\""));
    SetCurrentUID();
    // Auto-calculation runs last, after the caption and the menu caption are set.
    if (FView.AutoCalc())
        ActionCalcExecute();
}

bool TBoxController::CollectBoxData(TBoxData& box) {
    // The && stops at a CBD refusal, so PrepareForCalculation runs only on data that was
    // collected.
    return box.CBD() && box.PrepareForCalculation();
}

bool TBoxController::CollectSafely(TBoxData& box) {
    // Only exceptions derived from std::exception become a refusal; any other exception
    // propagates.
    try {
        return CollectBoxData(box);
    } catch (const std::exception&) {
        return false;
    }
}

void TBoxController::ActionCalcExecute() {
    // Before Started is set the request is ignored without a message.
    if (!Started)
        return;
    bool failed = true;
    TBoxData* box = GetCurrentBox();
    // The page is told that a calculation was commanded before any step is checked.
    if (box && box->Page())
        box->Page()->CalcCommanded();
    // The first failing step chooses the code: no box gives 1, a refused collection gives 5 with
    // the field's caption, a nonzero Calc gives 7 and a false SBD gives 6. For example, when Calc
    // returns 3, code 7 is shown and SBD is not called.
    if (!box)
        ShowProblem(1);
    else if (!CollectSafely(*box))
        ShowProblem(5, RefusedFieldCaption(*box));
    else if (box->Calc() != 0)
        ShowProblem(7);
    else if (!box->SBD())
        ShowProblem(6);
    else
        failed = false;
    // On failure the error banner is shown and remembered in FShowsCalcFailure, so that the next
    // success can hide it. The results and the page are then cleared when a box exists.
    if (failed) {
        FView.ShowError(QStringLiteral("Расчёт не выполнен!"));
        FShowsCalcFailure = true;
        if (box)
            ShowCalcFailed(*box);
    } else {
        // The banner of a failure just put right must not stay beside the new price.
        if (FShowsCalcFailure)
            FView.HideInfo();
        FShowsCalcFailure = false;
        FView.ResultsFilled();
        // Part warnings are shown only after a successful calculation.
        WarnOfUnbuildableParts();
    }
    // Runs on both paths, so the menu caption always matches the current box's UID.
    SetCurrentUID();
}

QString TBoxController::RefusedFieldCaption(const TBoxData& box) {
    const TBoxPage* page = box.Page();
    return page ? page->RefusedFieldCaption() : QString();
}

void TBoxController::ShowCalcFailed(TBoxData& box) {
    FView.ResultsFailed();
    if (TBoxPage* page = box.Page())
        page->ShowCalcFailed();
}

void TBoxController::WarnOfUnbuildableParts() {
    if (!FCtx.results)
        return;
    // Only the first warning is shown. Without a results list nothing is shown.
    const QStringList warnings = PartWarnings(*FCtx.results);
    if (!warnings.isEmpty())
        FView.ShowWarning(warnings.first());
}

bool TBoxController::GetReadyBox(bool ShowMessages, TBoxData*& out) {
    auto problem = [&](int code) {
        if (ShowMessages)
            ShowProblem(code);
    };
    // out is reset first, so every failing return leaves it null.
    out = nullptr;
    TBoxData* box = GetCurrentBox();
    if (!box) {
        problem(1);
        return false;
    }
    bool failed = false;
    // Unlike CollectSafely, an exception here gives code 10 and returns at once. Even a silent run
    // clears the results through ShowCalcFailed when it fails.
    try {
        if (!CollectBoxData(*box)) {
            if (ShowMessages)
                ShowProblem(5, RefusedFieldCaption(*box));
            failed = true;
        }
    } catch (const std::exception&) {
        problem(10);
        ShowCalcFailed(*box);
        return false;
    }
    // The failed flag skips the remaining steps after the first one that fails.
    if (!failed && box->Calc() != 0) {
        problem(7);
        failed = true;
    }
    if (!failed && !box->SBD()) {
        problem(6);
        failed = true;
    }
    if (failed) {
        ShowCalcFailed(*box);
        return false;
    }
    // The results are marked filled before the remaining checks, so a missing customer or count
    // still leaves them on screen.
    FView.ResultsFilled();
    // The checks run in order: not calculated gives 9, an empty customer gives 4, and a count of
    // zero or less gives 11.
    if (!box->FCalculated) {
        problem(9);
        return false;
    }
    if (box->FGetCostumer().isEmpty()) {
        problem(4);
        return false;
    }
    if (box->FGetCount() <= 0) {
        problem(11);
        return false;
    }
    out = box;
    return true;
}

QString TBoxController::ProblemText(int code) {
    // Known codes run from 1 to 11. Any other code gives an empty string, which ShowProblem treats
    // as nothing to show.
    switch (code) {
    case 1:
        return QStringLiteral("Вы ещё не выбрали ящик.");
    case 2:
        return QStringLiteral(
            "По неведомым причинам список ящиков пуст. Попробуйте перезагрузить программу.");
    case 3:
        return QStringLiteral("Тип ящика не определён. Запомните порядок действий и сообщите мне.");
    case 4:
        return QStringLiteral("Укажите заказчика!");
    case 5:
        return QStringLiteral("Ошибка при сборе данных.");
    case 6:
        return QStringLiteral("Ошибка при обработке данных");
    case 7:
        return QStringLiteral("Ошибка при расчёте ящика");
    case 8:
        return QStringLiteral(
            "Файл конфигурации \"Config.ini\" недоступен. Параметры не будут сохранены.");
    case 9:
        return QStringLiteral("Ящик ещё не расчитан!");
    case 10:
        return QStringLiteral("Произошла ошибка при обращении к данным текущего ящика");
    case 11:
        return QStringLiteral("Укажите кол-во ящиков!");
    default:
        return {};
    }
}

bool TBoxController::ShowProblem(int code, const QString& detail) {
    QString text = ProblemText(code);
    // An unknown code shows and records nothing. Both returns give true.
    if (text.isEmpty())
        return true;
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    FLastProblem = text;
    // A missing customer (4) or count (11) gets a warning banner, an uncalculated box (9) gets an
    // error banner, and every other code gets a modal message box.
    switch (code) {
    case 4:
    case 11:
        FView.ShowWarning(text);
        break;
    case 9:
        FView.ShowError(text);
        break;
    default:
        Prompt::Tell(FView.DialogParent(), ProblemTitle, text, QMessageBox::Warning);
        break;
    }
    return true;
}

void TBoxController::SetCurrentUID() {
    TBoxData* box = GetCurrentBox();
    if (!box)
        return;
    const int32_t uid = box->FGetUID();
    // A UID of -1 shows the "new" caption; any other UID shows its number, so 42 gives "Ящик
    // (42)".
    FView.SetBoxMenuCaption(uid == -1 ? QStringLiteral("Ящик (Новый)")
                                      : QStringLiteral("Ящик (%1)").arg(uid));
}

void TBoxController::CommandNew() {
    // Without a current box only the caption refresh runs, and it returns at once.
    if (TBoxData* box = GetCurrentBox())
        box->ResetUID();
    SetCurrentUID();
}

void TBoxController::CommandDefault() {
    TBoxData* box = GetCurrentBox();
    if (!box)
        return;
    // Declining leaves the box unchanged.
    if (!Prompt::Confirm(
            FView.DialogParent(), ConfirmTitle,
            QStringLiteral("Вы действительно хотите установить параметры ящика по умолчанию?")))
        return;
    // The stored defaults are reloaded with LoadProp, then SBD is called before the info banner.
    box->LoadProp();
    box->SBD();
    FView.ShowInfo(QStringLiteral("Данные сброшены"));
}

void TBoxController::CommandSetCurrentAsDefault() {
    TBoxData* box = GetCurrentBox();
    if (!box)
        return;
    if (!Prompt::Confirm(FView.DialogParent(), ConfirmTitle,
                         QStringLiteral("Вы действительно хотите установить текущие параметры "
                                        "ящика \"по умолчанию\"?")))
        return;
    // A CBD refusal shows a banner and SaveProp still runs after it. A failed save reports
    // LastPropError in a critical message box.
    if (!box->CBD())
        FView.ShowError(QStringLiteral("Упс... Повторите!"));
    if (box->SaveProp())
        FView.ShowInfo(QStringLiteral("Умолчания установлены"));
    else
        TellWriteFailure(box->LastPropError());
}

void TBoxController::TellWriteFailure(const QString& reason) {
    Prompt::Tell(FView.DialogParent(), ErrorTitle, reason, QMessageBox::Critical);
}

void TBoxController::CommandCurrent() {
    PrepareBox(CurrentBID, true, false);
}

// Differs from CommandCurrent and CommandData only in passing UpdateData, so SBD runs before the
// jump.
void TBoxController::CommandLast() {
    PrepareBox(CurrentBID, true, true);
}

void TBoxController::CommandData() {
    PrepareBox(CurrentBID, true, false);
}

void TBoxController::CommandCopyDescription() {
    TBoxData* box = GetCurrentBox();
    if (!box) {
        ShowProblem(1);
        return;
    }
    // GetInfo builds the text from the box's InfoMask; it goes to the system clipboard.
    QApplication::clipboard()->setText(box->GetInfo(box->InfoMask));
    FView.ShowInfo(QStringLiteral("Инф. скопирована"));
}

void TBoxController::CommandChangeMask() {
    TBoxData* box = GetCurrentBox();
    if (!box) {
        ShowProblem(1);
        return;
    }
    // A cancelled editor changes nothing. Otherwise an empty LastPropError counts as saved.
    if (!TMaskEditor::ChangeMask(FView.DialogParent(), *box))
        return;
    if (box->LastPropError().isEmpty())
        FView.ShowInfo(QStringLiteral("Маска изменена"));
    else
        TellWriteFailure(box->LastPropError());
}

void TBoxController::ReloadAllData() {
    // Every box reloads, disabled ones included.
    for (auto& box : FBoxList)
        box->ReloadData();
}
