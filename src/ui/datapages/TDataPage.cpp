/*
 * Builds the frame shared by the data pages: a vertical layout with the heading, then one or more
 * rows of command buttons, then the grid. Subclass constructors call AddCommand,
 * AddCommandSeparator and NewCommandRow, then AddGrid. Each widget is appended to the current
 * layout, so the order of these calls is the order on screen. Questions and notices open over the
 * host view's DialogParent.
 */
#include "TDataPage.h"

#include "TDataGrid.h"
#include "TDataGridModel.h"
#include "ui/controls/CommandIcons.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TWorkflowView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TDataPage::TDataPage(const QString& objectName, const QString& caption, TDataPageHost host,
                     QWidget* parent)
    : QWidget(parent), FHost(host) {
    setObjectName(objectName);
    // The caption is also stored as a dynamic property, so it can be read from the widget as well
    // as from its heading.
    setProperty("caption", caption);
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(12, 10, 12, 10);
    FLayout->setSpacing(6);
    auto* heading = new QLabel(caption, this);
    heading->setObjectName(QStringLiteral("PageHeading"));
    FLayout->addWidget(heading);
    // The first command row exists from the start, so AddCommand works before any NewCommandRow.
    // The row has no parent until addLayout adopts it into FLayout.
    FCommands = new QHBoxLayout;
    FCommands->setSpacing(2);
    FLayout->addLayout(FCommands);
}

QToolButton* TDataPage::AddCommand(const QString& objectName, const QString& text,
                                   const QString& icon, std::function<void()> handler) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setText(text);
    button->setIcon(CommandIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    // The page is the connection's context, so clicks stop reaching the handler once the page is
    // destroyed.
    connect(button, &QToolButton::clicked, this, [handler] { handler(); });
    FCommands->addWidget(button);
    return button;
}

void TDataPage::AddCommandSeparator() {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    FCommands->addWidget(line);
}

void TDataPage::NewCommandRow() {
    // The stretch closes the finished row and pushes its buttons to the left. The new row is
    // appended below it in FLayout.
    FCommands->addStretch(1);
    FCommands = new QHBoxLayout;
    FCommands->setSpacing(2);
    FLayout->addLayout(FCommands);
}

QToolButton* TDataPage::Command(const QString& objectName) const {
    // Searches all descendants by objectName and gives nullptr when no button has that name.
    return findChild<QToolButton*>(objectName);
}

TDataGrid* TDataPage::AddGrid(const QString& objectName, TableView& view,
                              QList<TGridColumn> columns) {
    auto* model = new TDataGridModel(view, std::move(columns), this);
    // Values refused in the grid are reported as a warning box.
    model->SetProblemHandler([this](const QString& text) {
        Tell(QStringLiteral("Ошибка ввода"), text, QMessageBox::Warning);
    });
    // FGrid keeps only the latest grid, and Grid() returns that one. Stretch factor 1 gives the
    // grid all the spare height.
    FGrid = new TDataGrid(model, this);
    FGrid->setObjectName(objectName);
    // Forwards the grid's signal unchanged, so users connect to the page rather than to its grid.
    connect(FGrid, &TDataGrid::SortChanged, this, &TDataPage::SortChanged);
    FLayout->addWidget(FGrid, 1);
    return FGrid;
}

bool TDataPage::ConfirmWarning(const QString& text) {
    const PromptRequest request{QStringLiteral("Внимание"), text, QMessageBox::Warning,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    // Any answer other than Yes, including closing the box, gives false.
    return Prompt::Ask(FHost.view.DialogParent(), request) == QMessageBox::Yes;
}

QString TDataPage::WithReason(const QString& text, const QString& reason) {
    // For example, "Запись не удалена" with the reason "locked" gives two lines. An empty reason
    // returns the text unchanged.
    return reason.isEmpty() ? text : text + '\n' + reason;
}

void TDataPage::Tell(const QString& title, const QString& text, QMessageBox::Icon icon) {
    Prompt::Tell(FHost.view.DialogParent(), title, text, icon);
}
