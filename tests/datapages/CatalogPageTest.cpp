// The catalog page and the grids: money shown as money and typed as a number, typed
// text that is no value refused, sorting by column title, the group filter,
// "Обновить значения" reaching the box types, and widths and sorts kept in config.ini.
#include "DataPagesFixture.h"

#include "model/TBoxData.h"
#include "ui/datapages/TArchPage.h"
#include "ui/datapages/TDataBasePage.h"
#include "ui/datapages/TDataGrid.h"
#include "ui/datapages/TWorkPage.h"
#include "ui/mainwindow/TBoxController.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <climits>

namespace {

class CatalogPageTest : public DataPagesFixture {
protected:
    TableView& View() { return db->CatalogEditView(); }
    int RowOfDID(int did) {
        for (int i = 0; i < View().RecordCount(); ++i)
            if (View().Cell(i, "DID").toInt() == did)
                return i;
        return -1;
    }
};

TEST_F(CatalogPageTest, MoneyIsShownAsMoneyEditedAsANumberAndLettersAreRefused) {
    OpenWindow();
    QAbstractItemModel* model = Catalog().Grid()->model();
    const int row = RowOfDID(15); // a board at 6000 roubles
    ASSERT_GE(row, 0);
    const QModelIndex cost = model->index(row, 3);
    EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), "Цена (руб.)");
    EXPECT_EQ(cost.data().toString(), QString::fromUtf8("6\u00A0000,00\u00A0₽"));
    EXPECT_EQ(cost.data(Qt::EditRole).toString(), "6000");

    EXPECT_TRUE(model->setData(cost, "6 250,5"));
    EXPECT_EQ(View().Cell(RowOfDID(15), "Cost").toLongLong(), 62505000);
    EXPECT_TRUE(model->setData(model->index(RowOfDID(15), 4), "0.75"));
    EXPECT_EQ(View().Cell(RowOfDID(15), "Data").toLongLong(), 7500);
    EXPECT_TRUE(prompts.isEmpty());

    for (const char* typed : {"шесть", "12,3,4", "1e5", "--1"}) {
        prompts.clear();
        EXPECT_FALSE(model->setData(model->index(RowOfDID(15), 3), QString::fromUtf8(typed)));
        ASSERT_EQ(prompts.size(), 1) << typed;
        EXPECT_TRUE(prompts[0].text.startsWith("Цена (руб.): ")) << prompts[0].text.toStdString();
    }
    prompts.clear();
    EXPECT_FALSE(model->setData(model->index(RowOfDID(15), 6), "пять"));
    EXPECT_EQ(prompts.size(), 1);
    EXPECT_EQ(View().Cell(RowOfDID(15), "Cost").toLongLong(), 62505000);
    EXPECT_EQ(View().Cell(RowOfDID(15), "TID").toInt(), 5);
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable) << "№ is the key";
}

// Prices and factors are never negative; the factor rows (VAT, shares, profit) show as
// factors, the prices as money.
TEST_F(CatalogPageTest, NegativePricesAndFactorsAreRefusedAndFactorsShowAsFactors) {
    OpenWindow();
    QAbstractItemModel* model = Catalog().Grid()->model();
    const struct {
        int did;
        const char* shown;
        const char* refusal;
    } rows[] = {
        {15, "6\u00A0000,00\u00A0₽", "Цена (руб.): цена не может быть отрицательной"},
        {1, "1,18", "Цена (руб.): коэффициент не может быть отрицательным"},  // НДС
        {34, "0,25", "Цена (руб.): коэффициент не может быть отрицательным"}, // wages
        {37, "0,2", "Цена (руб.): коэффициент не может быть отрицательным"},  // profit
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.did);
        const QModelIndex cost = model->index(RowOfDID(row.did), 3);
        EXPECT_EQ(cost.data().toString(), QString::fromUtf8(row.shown));
        const QVariant stored = View().Cell(RowOfDID(row.did), "Cost");
        prompts.clear();
        EXPECT_FALSE(model->setData(cost, "-500"));
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_TRUE(prompts[0].text.startsWith(QString::fromUtf8(row.refusal)))
            << prompts[0].text.toStdString();
        EXPECT_EQ(View().Cell(RowOfDID(row.did), "Cost"), stored);
        EXPECT_TRUE(model->setData(cost, "0"));
    }
    EXPECT_EQ(View().Cell(RowOfDID(1), "Cost").toLongLong(), 0);
}

// A text longer than a cell holds, pasted into its editor, is cut at 255 characters and
// stored so, instead of the whole edit being refused.
TEST_F(CatalogPageTest, APastedTextIsCutAtTheCellsLimit) {
    OpenWindow();
    window->GoToPage(window->Page("TabSheetDataBase"));
    TDataGrid* grid = Catalog().Grid();
    const QModelIndex comments = grid->model()->index(RowOfDID(15), 5);
    grid->setCurrentIndex(comments);
    grid->edit(comments);
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    editor->insert(QString(300, QChar(u'ж')));
    grid->CommitEditor();
    EXPECT_EQ(View().Cell(RowOfDID(15), "Comments").toString(), QString(255, QChar(u'ж')));
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_F(CatalogPageTest, TitleClicksSortByTheWholeFieldName) {
    OpenWindow();
    TDataGrid* grid = Work().Grid();
    TableView& work = db->WorkView();
    grid->ClickTitle(0); // UID: WID
    EXPECT_EQ(work.Sort(), "WID ASC");
    grid->ClickTitle(3); // Ширина: W
    EXPECT_EQ(work.Sort(), "W ASC") << "another column starts ascending";
    grid->ClickTitle(3);
    EXPECT_EQ(work.Sort(), "W DESC");
    grid->ClickTitle(3);
    EXPECT_EQ(work.Sort(), "W ASC");

    Catalog().Grid()->ClickTitle(3);
    Catalog().Grid()->ClickTitle(3);
    EXPECT_EQ(View().Sort(), "Cost DESC");
    long long previous = LLONG_MAX;
    for (int i = 0; i < View().RecordCount(); ++i) {
        const long long cost = View().Cell(i, "Cost").toLongLong();
        EXPECT_LE(cost, previous);
        previous = cost;
    }
}

TEST_F(CatalogPageTest, GroupFilterAndReloadReachTheBoxTypes) {
    OpenWindow();
    Catalog().GroupFilter()->setCurrentText("Шпилька");
    EXPECT_EQ(View().RecordCount(), 7) << "rods, washers and nuts";
    Catalog().GroupFilter()->setCurrentText("Дерево");
    EXPECT_EQ(View().RecordCount(), 6);

    // A new board added in the grid is offered after "Обновить значения в системе".
    Catalog().AddItem();
    EXPECT_EQ(View().RecordCount(), 7) << "the new row belongs to the filtered group";
    Catalog().Grid()->CommitEditor();
    const int row = View().RecNo();
    const int did = View().Cell(row, "DID").toInt();
    QAbstractItemModel* model = Catalog().Grid()->model();
    ASSERT_TRUE(model->setData(model->index(row, 1), "Доска лиственница"));
    ASSERT_TRUE(model->setData(model->index(row, 3), "9000"));

    TBoxData* box = window->Controller().FindBoxByBID("I-1");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->DBLinks[5].DIDs.contains(did));
    Catalog().ReloadValues();
    EXPECT_EQ(BannerText(), "ДАННЫЕ ОБНОВЛЕНЫ");
    EXPECT_TRUE(box->DBLinks[5].DIDs.contains(did));
    EXPECT_EQ(db->GetCatalog().GetItemByDID(did), "Доска лиственница");
}

// In the narrowest window every catalog column is in view: the item names give way, and
// the width kept for the next run is still the item column's own.
TEST_F(CatalogPageTest, EveryColumnFitsTheNarrowWindowAndTheItemWidthIsKept) {
    OpenWindow();
    window->resize(976, 720);
    window->GoToPage(window->Page("TabSheetDataBase"));
    QApplication::processEvents();
    TDataGrid* grid = Catalog().Grid();
    int sum = 0;
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        sum += grid->columnWidth(i);
    EXPECT_LE(sum, grid->viewport()->width());
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_LT(grid->columnWidth(1), 400);
    EXPECT_GE(grid->columnWidth(1), 200);
    EXPECT_EQ(grid->ColumnWidths()[1], 400);

    // Room enough: the item column has its own width again.
    window->resize(1600, 900);
    QApplication::processEvents();
    EXPECT_EQ(grid->columnWidth(1), 400);
}

// The archive and the work list leave no empty band right of their last column: the
// customer column takes the room the others leave, and keeps its own width for the next run.
TEST_F(CatalogPageTest, ArchiveAndWorkCustomerColumnsFillTheGrid) {
    OpenWindow();
    struct Case {
        const char* page;
        TDataGrid* grid;
        int column;
        int ownWidth;
    };
    const Case cases[] = {{"TabSheetArch", Arch().Grid(), 0, 200},
                          {"TabSheetWork", Work().Grid(), 1, 180}};
    for (const QSize size : {QSize(976, 720), QSize(1920, 1080)}) {
        window->resize(size);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.page) + " at " + std::to_string(size.width()));
            window->GoToPage(window->Page(c.page));
            QApplication::processEvents();
            int sum = 0;
            for (int i = 0; i < c.grid->model()->columnCount(); ++i)
                sum += c.grid->columnWidth(i);
            const int scrollBar = c.grid->verticalScrollBar()->sizeHint().width();
            EXPECT_LE(sum, c.grid->viewport()->width());
            EXPECT_GE(sum, c.grid->viewport()->width() - scrollBar);
            EXPECT_GE(c.grid->columnWidth(c.column), c.ownWidth);
            EXPECT_EQ(c.grid->ColumnWidths()[c.column], c.ownWidth);
        }
    }
}

TEST_F(CatalogPageTest, WidthsAndSortsAreKeptBetweenRuns) {
    OpenWindow();
    Arch().Grid()->setColumnWidth(0, 321);
    Work().Grid()->ClickTitle(7); // Стоимость
    Arch().Grid()->ClickTitle(5); // Дата
    Arch().Grid()->ClickTitle(5);
    ASSERT_TRUE(window->SaveParam());
    CloseWindow();
    db->WorkView().SetSort("");
    db->ArchiveView().SetSort("");
    OpenWindow();
    // The customer column's own width (it is shown wider when the grid has room to spare).
    EXPECT_EQ(Arch().Grid()->ColumnWidths()[0], 321);
    EXPECT_EQ(Arch().Grid()->columnWidth(1), 80);
    EXPECT_EQ(db->WorkView().Sort(), "Cost ASC");
    EXPECT_EQ(db->ArchiveView().Sort(), "CreateDate DESC");
}

} // namespace
