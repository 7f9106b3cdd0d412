// Editing in the grids as a user does (double-click a cell far down, type, Enter): the edited
// row stays current and the grid stays scrolled where it was, so the next edit goes into the
// row the user sees; a row added by "Добавить элемент" stays current after its first cell.
#include "DataPagesFixture.h"

#include "data/TableView.h"
#include "ui/datapages/TCostumersPage.h"
#include "ui/datapages/TDataBasePage.h"
#include "ui/datapages/TDataGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

namespace {

class GridEditTest : public DataPagesFixture {
protected:
    // Opens the cell's editor as a double-click does, types text and presses Enter.
    void TypeIntoCell(TDataGrid& grid, const QModelIndex& index, const QString& text) {
        grid.setCurrentIndex(index);
        grid.edit(index);
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr) << "no cell editor open";
        editor->selectAll();
        editor->insert(text); // as typed or pasted
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    bool RowInSight(TDataGrid& grid, int row) {
        const QRect cell = grid.visualRect(grid.model()->index(row, 0));
        return cell.isValid() && grid.viewport()->rect().contains(cell);
    }
};

TEST_F(GridEditTest, AnEditKeepsItsRowCurrentAndTheGridWhereItWas) {
    Exec("BEGIN");
    for (int i = 1; i <= 3000; ++i)
        Exec("INSERT INTO costumers (Item, Comment) VALUES (?, '')",
             {QStringLiteral("Заказчик %1").arg(i, 4, 10, QChar('0'))});
    Exec("COMMIT");
    ASSERT_TRUE(db->CostumersView().Reopen());
    OpenWindow();
    window->resize(976, 720);
    struct Case {
        const char* page;
        TDataGrid* grid;
        TableView* view;
        const char* key;
        int row;    // counted from the end of the grid
        int column; // the cell typed into
        const char* typed;
        const char* field;
        QVariant stored;
    };
    const Case cases[] = {
        {"TabSheetDataBase", Catalog().Grid(), &db->CatalogEditView(), "DID", 3, 3, "777", "Cost",
         qlonglong(7770000)},
        {"TabSheetCostumers", Costumers().Grid(), &db->CostumersView(), "CID", 500, 1, "звонить",
         "Comment", QStringLiteral("звонить")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        window->GoToPage(window->Page(c.page));
        QApplication::processEvents();
        TDataGrid& grid = *c.grid;
        const int row = grid.model()->rowCount() - c.row;
        const QModelIndex index = grid.model()->index(row, c.column);
        grid.scrollTo(index, QAbstractItemView::PositionAtCenter);
        const int scrolled = grid.verticalScrollBar()->value();
        ASSERT_GT(scrolled, 0) << "the row is far down the grid";
        const QVariant key = c.view->Cell(row, c.key);

        TypeIntoCell(grid, index, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.view->Cell(row, c.field), c.stored);
        EXPECT_EQ(grid.currentIndex().row(), row);
        EXPECT_EQ(c.view->Cell(c.view->RecNo(), c.key), key);
        EXPECT_EQ(grid.verticalScrollBar()->value(), scrolled);
        EXPECT_TRUE(prompts.isEmpty());
    }

    // Sorted by price, the edited row moves: the grid follows it, and the row that took its
    // place keeps its own price.
    window->GoToPage(window->Page("TabSheetDataBase"));
    Catalog().Grid()->ClickTitle(3);
    {
        TDataGrid& grid = *Catalog().Grid();
        TableView& catalog = db->CatalogEditView();
        const int row = grid.model()->rowCount() - 2;
        const QVariant did = catalog.Cell(row, "DID");
        const QVariant above = catalog.Cell(row - 1, "DID");
        const QVariant aboveCost = catalog.Cell(row - 1, "Cost");
        TypeIntoCell(grid, grid.model()->index(row, 3), "0,5");
        const int moved = catalog.RecNo();
        EXPECT_EQ(catalog.Cell(moved, "DID"), did);
        EXPECT_EQ(catalog.Cell(moved, "Cost").toLongLong(), 5000);
        EXPECT_EQ(grid.currentIndex().row(), moved);
        EXPECT_TRUE(RowInSight(grid, moved));
        ASSERT_LT(moved, row - 1) << "the row moved up";
        EXPECT_EQ(catalog.Cell(row, "DID"), above) << "the rows above moved down";
        EXPECT_EQ(catalog.Cell(row, "Cost"), aboveCost);
    }
    Catalog().Grid()->ClickTitle(0);

    // A new catalog row: its name typed, then its price goes into that same row.
    window->GoToPage(window->Page("TabSheetDataBase"));
    TDataGrid& grid = *Catalog().Grid();
    TableView& catalog = db->CatalogEditView();
    Catalog().AddItem();
    QApplication::processEvents();
    const int added = catalog.RecNo();
    const QVariant did = catalog.Cell(added, "DID");
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "the new row's name is being edited";
    editor->insert(QStringLiteral("Доска новая"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.currentIndex().row(), added);
    EXPECT_TRUE(RowInSight(grid, added));
    TypeIntoCell(grid, grid.currentIndex().siblingAtColumn(3), "123");
    EXPECT_EQ(catalog.Cell(added, "DID"), did);
    EXPECT_EQ(catalog.Cell(added, "Item").toString(), "Доска новая");
    EXPECT_EQ(catalog.Cell(added, "Cost").toLongLong(), 1230000);
    EXPECT_TRUE(RowInSight(grid, added));
}

} // namespace
