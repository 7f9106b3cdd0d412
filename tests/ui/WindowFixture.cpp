/*
 * Sets up each UI test with a scratch program folder, the default catalog rows and a prompt
 * handler that records every request, and builds the main window with the watchdog off; TearDown
 * destroys the window before restoring the earlier handler.
 */
#include "WindowFixture.h"

#include "TestSupport.h"
#include "data/DefaultCatalog.h"

void WindowFixture::SetUp() {
    appPath = testsupport::MakeScratchDir(QStringLiteral("ui"));
    catalog.SetRows(DefaultCatalogRows());
    FPrevious = Prompt::SetHandler([this](const PromptRequest& request) {
        prompts.append(request);
        // Ok-only boxes are acknowledged without taking a queued answer, so the queued answers
        // line up with real questions.
        if (request.buttons == QMessageBox::Ok)
            return QMessageBox::Ok;
        return answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
    });
}

void WindowFixture::TearDown() {
    CloseWindow();
    Prompt::SetHandler(FPrevious);
}

TMainForm& WindowFixture::OpenWindow() {
    CloseWindow();
    TMainForm::Setup setup;
    setup.appPath = appPath;
    setup.catalog = &catalog;
    setup.startWatchdog = false;
    window = std::make_unique<TMainForm>(setup);
    window->show();
    return *window;
}

void WindowFixture::CloseWindow() {
    window.reset();
}
