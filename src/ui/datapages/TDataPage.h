// The common frame of the data pages: a heading, a row of command buttons and the grid
// over one table view, with the notices and questions of the window at hand.
#pragma once

#include "TDataPageHost.h"
#include "TGridColumn.h"

#include <QList>
#include <QMessageBox>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QToolButton;
class QVBoxLayout;
class TableView;
class TDataGrid;

class TDataPage : public QWidget {
    Q_OBJECT
public:
    TDataPage(const QString& objectName, const QString& caption, TDataPageHost host,
              QWidget* parent = nullptr);

    TDataGrid* Grid() const { return FGrid; }
    // The button of a page command, by its objectName.
    QToolButton* Command(const QString& objectName) const;

signals:
    // The grid's sort text changed by a click on a column title.
    void SortChanged(const QString& sortText);

protected:
    QToolButton* AddCommand(const QString& objectName, const QString& text, const QString& icon,
                            std::function<void()> handler);
    void AddCommandSeparator();
    // Ends the current row of commands (they keep to its left) and starts another below.
    void NewCommandRow();
    TDataGrid* AddGrid(const QString& objectName, TableView& view, QList<TGridColumn> columns);
    // A Yes/No question with the warning icon and the title "Внимание"; true on Yes.
    bool ConfirmWarning(const QString& text);
    void Tell(const QString& title, const QString& text, QMessageBox::Icon icon);
    // A failure's fixed text with the database's reason on a line of its own (when it gave one).
    static QString WithReason(const QString& text, const QString& reason);

    TDataPageHost FHost;
    QVBoxLayout* FLayout = nullptr;
    QHBoxLayout* FCommands = nullptr;
    TDataGrid* FGrid = nullptr;
};
