// A main window over a scratch program folder and the shipped catalog, with every
// message box answered by the test and recorded.
#pragma once

#include "model/Catalog.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TMainForm.h"

#include <QList>
#include <gtest/gtest.h>
#include <memory>

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates (or recreates) the window over the program folder.
    TMainForm& OpenWindow();
    void CloseWindow();

    QString appPath;
    Catalog catalog;
    std::unique_ptr<TMainForm> window;
    QList<PromptRequest> prompts;
    // Answers of the next questions, in order; Yes when the list is empty.
    QList<QMessageBox::StandardButton> answers;

private:
    Prompt::Handler FPrevious;
};
