// A main window over a scratch copy of the shipped database, with every message box,
// choice dialog and comment window answered by the test and recorded.
#pragma once

#include "data/DataBase.h"
#include "ui/controls/AskChoice.h"
#include "ui/controls/Prompt.h"
#include "ui/datapages/TCommentWindow.h"
#include "ui/mainwindow/TMainForm.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class TArchPage;
class TCostumersPage;
class TDataBasePage;
class TWorkPage;
class TBoxData;

class DataPagesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TMainForm& OpenWindow();
    void CloseWindow();

    TArchPage& Arch();
    TWorkPage& Work();
    TCostumersPage& Costumers();
    TDataBasePage& Catalog();

    // Opens bid (calculated) and gives its design the customer name.
    TBoxData& OpenBox(const QString& bid, const QString& costumer);
    void SetCostumer(TBoxData& box, const QString& bid, const QString& costumer);
    // Types the count of boxes into the input pages: a design that is opened, new or
    // reopened from a list, shows none until the estimator gives it.
    void SetPageCount(int count);
    // Runs SQL on the working database beside the window's own connection.
    void Exec(const QString& sql, const QVariantList& values = {});
    // Adds an archive row with a stored record of bid made at created.
    void AddArchiveRow(const QString& costumer, const QString& bid, const QDateTime& created);
    QString BannerText() const;

    QString appPath;
    std::unique_ptr<DataBase> db;
    std::unique_ptr<TMainForm> window;
    QList<PromptRequest> prompts;
    QList<ChoiceRequest> choices;
    // Answers of the next questions, in order; Yes when the list is empty.
    QList<QMessageBox::StandardButton> answers;
    QList<int> choiceAnswers; // 100 when empty
    QString comment;          // what the comment window gives

private:
    Prompt::Handler FPrevious;
    AskChoice::Handler FPreviousChoice;
    TCommentWindow::Handler FPreviousComment;
};
