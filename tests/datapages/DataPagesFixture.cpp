/*
 * Builds each test's setting: a scratch folder holding a restored default database, a DataBase
 * opened over it, and hooks that answer message boxes, choice dialogs and the comment window from
 * the fixture's queues while recording each request. OpenWindow creates the main window over that
 * database. The helpers open and calculate a design, set its customer and box count, run SQL
 * beside the window and add archive rows. TearDown undoes all of it in reverse: window, then
 * database, then the previous handlers, then the folder.
 */
#include "DataPagesFixture.h"

#include "TestSupport.h"
#include "cli/RecordFields.h"
#include "data/DefaultDataBase.h"
#include "data/ViewFilter.h"
#include "families/BoxRegistry.h"
#include "ui/controls/NoticeBanner.h"
#include "ui/datapages/TDataPages.h"
#include "ui/mainwindow/TBoxController.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>

void DataPagesFixture::SetUp() {
    // Each test gets its own scratch directory, which TearDown removes.
    appPath = testsupport::MakeScratchDir(QStringLiteral("datapages"));
    ASSERT_TRUE(RestoreDefaultDataBase(appPath + "Data.db"));
    db = std::make_unique<DataBase>();
    // The window is later built over this database, its catalog included.
    ASSERT_EQ(db->InitDataBase(appPath), InitDataBaseOk);
    // A question offering only Ok is answered Ok without touching the queue, so a notice does not
    // use up an answer meant for a later question; others take the next queued answer, or Yes.
    FPrevious = Prompt::SetHandler([this](const PromptRequest& request) {
        prompts.append(request);
        if (request.buttons == QMessageBox::Ok)
            return QMessageBox::Ok;
        return answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
    });
    FPreviousChoice = AskChoice::SetHandler([this](const ChoiceRequest& request) {
        choices.append(request);
        return choiceAnswers.isEmpty() ? 100 : choiceAnswers.takeFirst();
    });
    FPreviousComment = TCommentWindow::SetHandler([this] { return comment; });
}

void DataPagesFixture::TearDown() {
    // The window is destroyed before the database it was given a pointer to.
    CloseWindow();
    db.reset();
    Prompt::SetHandler(FPrevious);
    AskChoice::SetHandler(FPreviousChoice);
    TCommentWindow::SetHandler(FPreviousComment);
    QDir(appPath).removeRecursively();
}

TMainForm& DataPagesFixture::OpenWindow() {
    // An earlier window is destroyed first, so a test may open the window again.
    CloseWindow();
    TMainForm::Setup setup;
    setup.appPath = appPath;
    setup.catalog = &db->GetCatalog();
    setup.dataBase = db.get();
    setup.startWatchdog = false;
    window = std::make_unique<TMainForm>(setup);
    window->show();
    return *window;
}

void DataPagesFixture::CloseWindow() {
    window.reset();
}

TArchPage& DataPagesFixture::Arch() {
    return *window->DataPages()->ArchPage();
}
TWorkPage& DataPagesFixture::Work() {
    return *window->DataPages()->WorkPage();
}
TCostumersPage& DataPagesFixture::Costumers() {
    return *window->DataPages()->CostumersPage();
}
TDataBasePage& DataPagesFixture::Catalog() {
    return *window->DataPages()->DataBasePage();
}

void DataPagesFixture::SetCostumer(TBoxData& box, const QString& bid, const QString& costumer) {
    // The type list is searched for bid, and its field layout is used to write the customer into
    // the record bytes, which are then put back; a bid not in the list leaves the record
    // unchanged.
    for (const BoxTypeEntry& type : BoxTypes()) {
        if (QString::fromLatin1(type.BID) != bid)
            continue;
        QByteArray bytes = box.RecordBytes();
        QString error;
        ASSERT_TRUE(RecordFields(type.fields(), bytes).Set("Costumer", costumer, error))
            << error.toStdString();
        box.SetRecordBytes(bytes);
    }
    // The input pages read the customer from their field.
    for (const char* name : {"EditCostumer", "EditPI2InCostumer", "ComboBoxPI4Costumer"}) {
        if (auto* edit = window->findChild<QLineEdit*>(name))
            edit->setText(costumer);
        if (auto* combo = window->findChild<QComboBox*>(name))
            combo->setCurrentText(costumer);
    }
}

TBoxData& DataPagesFixture::OpenBox(const QString& bid, const QString& costumer) {
    TBoxController& c = window->Controller();
    c.PrepareBox(bid, true, true);
    TBoxData* box = c.GetCurrentBox();
    EXPECT_NE(box, nullptr);
    SetCostumer(*box, bid, costumer);
    // A design opened anew shows no boxes on its page until a count is typed: one box, and
    // "Расчет" as the user would press it then.
    SetPageCount(1);
    c.ActionCalcExecute();
    return *box;
}

void DataPagesFixture::SetPageCount(int count) {
    // Each count field may be a spin box or a line edit, so both are tried.
    for (const char* name : {"SpinEditBoxCnt", "SpinEditPI2Count", "SpinEditPI4InCount"}) {
        if (auto* spin = window->findChild<QSpinBox*>(name))
            spin->setValue(count);
        if (auto* edit = window->findChild<QLineEdit*>(name))
            edit->setText(QString::number(count));
    }
}

// Values are bound in order to the "?" placeholders; an ASSERT here returns from Exec only, so the
// caller goes on after a failed statement.
void DataPagesFixture::Exec(const QString& sql, const QVariantList& values) {
    QSqlQuery q(db->Connection().Database());
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (const QVariant& v : values)
        q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString() << " " << sql.toStdString();
}

void DataPagesFixture::AddArchiveRow(const QString& costumer, const QString& bid,
                                     const QDateTime& created) {
    // A separate box of type bid with default values, not the window's current design.
    BoxContext ctx;
    BoxKind kind = CreateBoxKind(ctx, bid);
    ASSERT_TRUE(kind.box);
    kind.box->SetDefault();
    QByteArray bytes = kind.box->RecordBytes();
    QString error;
    ASSERT_TRUE(RecordFields(*kind.fields, bytes).Set("Costumer", costumer, error));
    // The row's sizes are the record's, as the program stores them (currency: mm × 10 000).
    kind.box->SetRecordBytes(bytes);
    // For example, 1200 mm is stored as 1200 × 10 000 = 12 000 000.
    const auto stored = [](long double mm) { return qRound64(double(mm) * 10000); };
    // Cost 10000 and M3 100 are fixed; the view is reopened afterwards so it holds the new row.
    Exec("INSERT INTO archive (Costumer, CreateDate, Cost, L, W, H, BoxType, M3, Data) "
         "VALUES (?, ?, 10000, ?, ?, ?, ?, 100, ?)",
         {costumer, DateTimeToStored(created), stored(kind.box->FGetL()), stored(kind.box->FGetW()),
          stored(kind.box->FGetH()), bid, bytes});
    ASSERT_TRUE(db->ArchiveView().Reopen());
}

QString DataPagesFixture::BannerText() const {
    // Empty while the banner is hidden, so a test sees only the text currently shown.
    return window->Banner().isVisible() ? window->Banner().text() : QString();
}
