// The main window over a scratch program folder and the shipped catalog, for the tests of
// the family input pages: controls found by objectName, typing into fields by key events,
// "Расчет" pressed on the ribbon, and the same design calculated by drevar-calc for
// comparison. Every message box and every core message is recorded, never shown (the
// offscreen platform's note that it has no OpenGL is left out).
#pragma once

#include "model/Catalog.h"
#include "model/MessageSink.h"
#include "ui/controls/Prompt.h"
#include "ui/mainwindow/TMainForm.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class TBoxData;

class PageFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window, shown and active, with "Авторасчет" as given.
    TMainForm& OpenWindow(bool autoCalc = true);
    // Opens type bid on its page as the gallery does; returns its box object.
    TBoxData& OpenType(const QString& bid);

    // The control of that objectName in the window or its pages' windows; fails the test
    // when there is none.
    template <typename T> T* Control(const QString& name) {
        T* control = FindControl<T>(name);
        EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
        return control;
    }
    template <typename T> T* FindControl(const QString& name) const {
        if (!window)
            return nullptr;
        if (T* own = window->findChild<T*>(name))
            return own;
        for (QWidget* top : TopLevels()) {
            if (T* other = top->findChild<T*>(name))
                return other;
        }
        return nullptr;
    }

    // Clicks the field (which selects all its text), types text (ASCII) and presses Tab.
    void TypeInto(QWidget* field, const QString& text);
    // Presses "Расчет" on the ribbon's box menu with the mouse.
    void PressCalc();

    // The rows of the window's results list.
    QList<QStringList> WindowRows() const;
    // drevar-calc --json for bid with the given --set values: its rows; error set when the
    // calculation failed.
    static QList<QStringList> CalcRows(const QString& bid,
                                       const QList<QPair<QString, QString>>& sets,
                                       QString* error = nullptr);

    QString appPath;
    Catalog catalog;
    std::unique_ptr<TMainForm> window;
    QList<PromptRequest> prompts;
    QList<Message> messages;

private:
    static QList<QWidget*> TopLevels();

    Prompt::Handler FPreviousPrompt;
    MessageSink::Handler FPreviousSink;
};
