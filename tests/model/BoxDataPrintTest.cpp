// Printing and showing a box's sheet through the window's print host: the order of the
// steps, the results of cancelled, unbuilt and failed prints, and the sheet of an archived
// record, which leaves the design being edited alone.
#include "BoxDataFake.h"

#include "model/MessageSink.h"
#include "model/TPrintHost.h"
#include "report/TReport.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records every step the box asks of the window.
class RecordingHost : public TPrintHost {
public:
    // Each host call is appended in order, so tests compare the whole sequence of steps.
    QStringList steps;
    bool dialogAnswer = true;
    QString printError; // empty: the print succeeds
    QByteArray archived;
    // When false, CurrentArchiveRow gives no row, as when the window has none selected.
    bool hasArchiveRow = true;

    bool ExecPrintDialog() override {
        steps << "dialog";
        return dialogAnswer;
    }
    void ClearReport(TReport&) override { steps << "clear"; }
    void ShowReport(TReport&) override { steps << "show"; }
    void ProcessMessages() override { steps << "messages"; }
    // The error text is handed back even when empty, and the print succeeds only when it is empty.
    bool PrintReport(TReport&, QString& error) override {
        steps << "print";
        error = printError;
        return printError.isEmpty();
    }
    void ShowPreviewPage() override { steps << "preview page"; }
    void ShowNotice(const QString& text) override { steps << "notice " + text; }
    // Defined below BytesRow, because make_unique needs that class complete.
    std::unique_ptr<ArchiveRow> CurrentArchiveRow() override;
};

class BytesRow : public ArchiveRow {
public:
    explicit BytesRow(QByteArray data) : FData(std::move(data)) {}
    QByteArray ReadData() const override { return FData; }

private:
    QByteArray FData;
};

// The step is logged before the check, so the lookup shows even when no row is returned.
std::unique_ptr<ArchiveRow> RecordingHost::CurrentArchiveRow() {
    steps << "archive row";
    if (!hasArchiveRow)
        return nullptr;
    return std::make_unique<BytesRow>(archived);
}

// A box whose sheet names the customer of the record it was built from.
class SheetBox : public FakeBox {
public:
    using FakeBox::FakeBox;
    bool buildable = true;
    QStringList builtFor; // customer of each record a sheet was built for

    // Empty Data builds from the box's own record; otherwise the archived bytes go into a local
    // copy, so Rec is never changed, and the customer used is logged.
    bool ConstructPrint(TReport*, const QByteArray& Data) override {
        FakeRecord record = Rec;
        if (!Data.isEmpty())
            std::memcpy(&record, Data.constData(), sizeof record);
        builtFor << static_cast<QString>(record.Costumer);
        return buildable;
    }
};

// Every test prints through the recording host and captures messages; TearDown puts the previous
// message handler back.
class BoxDataPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.printHost = &host;
        previous = MessageSink::SetHandler([this](const Message& m) { messages.append(m); });
        box.Rec.Costumer = QStringLiteral("Текущий заказчик");
    }
    void TearDown() override { MessageSink::SetHandler(previous); }

    BoxContext ctx;
    RecordingHost host;
    SheetBox box{ctx};
    TReport report;
    MessageSink::Handler previous;
    QList<Message> messages;
};

TEST_F(BoxDataPrintTest, PrintAsksThePrintDialogBuildsThenPrintsAndShowsTheSheet) {
    // A full print asks the dialog, clears, shows and builds the sheet, prints, shows it again and
    // ends with the printing notice.
    EXPECT_EQ(box.Print(&report, false), 0);
    EXPECT_EQ(host.steps, QStringList({"dialog", "clear", "show", "messages", "messages", "print",
                                       "messages", "show", "notice Документ печатается..."}));
    EXPECT_EQ(box.builtFor, QStringList({"Текущий заказчик"}));
    EXPECT_TRUE(messages.isEmpty());

    host.steps.clear();
    EXPECT_EQ(box.Print(&report, true), 0);
    // With the quick flag set the dialog is skipped, but printing still happens.
    EXPECT_FALSE(host.steps.contains("dialog")) << "a quick print shows no dialog";
    EXPECT_TRUE(host.steps.contains("print"));
}

TEST_F(BoxDataPrintTest, CancelledUnbuiltAndFailedPrintsReturnTheirCodes) {
    host.dialogAnswer = false;
    // A cancelled dialog returns -1 before anything else is asked of the host.
    EXPECT_EQ(box.Print(&report, false), -1);
    EXPECT_EQ(host.steps, QStringList({"dialog"})) << "nothing is cleared or built";

    host.dialogAnswer = true;
    box.buildable = false;
    host.steps.clear();
    // A sheet that cannot be built returns -3 without printing and without any message.
    EXPECT_EQ(box.Print(&report, false), -3);
    EXPECT_FALSE(host.steps.contains("print"));
    EXPECT_TRUE(messages.isEmpty());

    box.buildable = true;
    host.printError = "Принтер «Цех» недоступен";
    host.steps.clear();
    // A failed print returns -2, warns with the host's error text and shows no printing notice.
    EXPECT_EQ(box.Print(&report, true), -2);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, "Упс");
    EXPECT_EQ(messages[0].text, "Произошла ошибка: Принтер «Цех» недоступен");
    EXPECT_EQ(messages[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(host.steps.last().startsWith("notice"));

    // Without a window there is nothing to print on.
    ctx.printHost = nullptr;
    // With no print host in the context the print also returns -2.
    EXPECT_EQ(box.Print(&report, true), -2);
}

TEST_F(BoxDataPrintTest, PreviewShowsTheOwnSheetOnThePreviewPageOnlyWhenBuilt) {
    // A built preview only shows the sheet and moves to the preview page; no dialog and no print.
    EXPECT_EQ(box.Preview(&report), 0);
    EXPECT_EQ(host.steps, QStringList({"show", "preview page"}));
    box.buildable = false;
    host.steps.clear();
    EXPECT_EQ(box.Preview(&report), -1);
    // An unbuilt sheet returns -1 and asks nothing of the host.
    EXPECT_TRUE(host.steps.isEmpty());
}

TEST_F(BoxDataPrintTest, ArchivedSheetIsBuiltFromTheRowAndLeavesTheDesignAlone) {
    SheetBox stored(ctx);
    stored.Rec.Costumer = QStringLiteral("Из архива");
    host.archived = stored.RecordBytes();
    const QByteArray before = box.RecordBytes();

    // The sheet is built from the row's bytes, so builtFor names the archived customer while the
    // edited design stays byte for byte the same and is not recalculated.
    box.ShowArchBox(&report);
    EXPECT_EQ(box.builtFor, QStringList({"Из архива"}));
    EXPECT_EQ(host.steps, QStringList({"archive row", "show", "preview page"}));
    EXPECT_EQ(box.RecordBytes(), before);
    EXPECT_EQ(box.CalcCalls, 0);

    // A record of another size is refused with the version message; nothing is built.
    host.archived.chop(1);
    host.steps.clear();
    box.ShowArchBox(&report);
    EXPECT_EQ(box.builtFor.size(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.startsWith("Данные ящика не соответствуют текущей версии"));
    EXPECT_EQ(host.steps, QStringList({"archive row"}));

    // Without a row, ShowArchBox builds nothing, and builtFor keeps its single entry.
    host.hasArchiveRow = false;
    box.ShowArchBox(&report);
    EXPECT_EQ(box.builtFor.size(), 1);
}

} // namespace
