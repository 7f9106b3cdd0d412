/*
 * Builds and drives the main window for the page tests. SetUp makes a scratch program folder with
 * blank report pictures, loads the default catalog and replaces the prompt and message handlers
 * with recorders. OpenWindow has to come before OpenType, PressCalc and the control lookups, all
 * of which use window. CalcRows runs the command-line runner in its own scratch folder and turns
 * its JSON rows into string lists, the same shape WindowRows returns, so both can be compared.
 * TearDown destroys the window before it restores the handlers.
 */
#include "PageFixture.h"

#include "TestSupport.h"
#include "cli/CalcRunner.h"
#include "data/DefaultCatalog.h"
#include "model/TResultsList.h"
#include "ui/mainwindow/TBoxController.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QToolButton>

namespace {

// Plain white base pictures in every report picture folder, so that the page drawings made
// after each calculation compose without complaint (the overlays are not needed for that).
void LayOutReportBases(const QString& appPath) {
    // One 6 by 6 white picture is saved as Front.bmp into each of the four folders; mkpath also
    // creates any missing parent folders.
    QImage base(6, 6, QImage::Format_RGB32);
    base.fill(Qt::white);
    for (const char* folder : {"Report/I-1", "Report/I-34", "Report/I-2", "Report/VIII-1"}) {
        const QString dir = appPath + QString::fromLatin1(folder);
        QDir().mkpath(dir);
        base.save(dir + QStringLiteral("/Front.bmp"));
    }
}

} // namespace

void PageFixture::SetUp() {
    appPath = testsupport::MakeScratchDir(QStringLiteral("pages"));
    LayOutReportBases(appPath);
    catalog.SetRows(DefaultCatalogRows());
    // Records the request and answers with its default button, or Ok when there is none, so that
    // no dialog waits for a user.
    FPreviousPrompt = Prompt::SetHandler([this](const PromptRequest& request) {
        prompts.append(request);
        return request.defaultButton == QMessageBox::NoButton ? QMessageBox::Ok
                                                              : request.defaultButton;
    });
    FPreviousSink = MessageSink::SetHandler([this](const Message& m) {
        // The offscreen platform has no OpenGL: the window says so once and goes on.
        if (m.text != QStringLiteral("Ошибка при инициализации 3D"))
            messages.append(m);
    });
}

void PageFixture::TearDown() {
    // The window is destroyed while the recording handlers are still installed, because both
    // handlers capture this.
    window.reset();
    Prompt::SetHandler(FPreviousPrompt);
    MessageSink::SetHandler(FPreviousSink);
}

TMainForm& PageFixture::OpenWindow(bool autoCalc) {
    // Any earlier window goes first, so a test can reopen the window with another autoCalc
    // setting.
    window.reset();
    TMainForm::Setup setup;
    setup.appPath = appPath;
    setup.catalog = &catalog;
    setup.startWatchdog = false;
    window = std::make_unique<TMainForm>(setup);
    // The check box is set only when the window has one.
    if (auto* check = window->findChild<QCheckBox*>(QStringLiteral("CheckBoxAutoCalc")))
        check->setChecked(autoCalc);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
}

TBoxData& PageFixture::OpenType(const QString& bid) {
    TBoxController& c = window->Controller();
    c.PrepareBox(bid, true, true);
    // Lets queued events run before the box is looked up.
    QCoreApplication::processEvents();
    return *c.FindBoxByBID(bid);
}

void PageFixture::TypeInto(QWidget* field, const QString& text) {
    // A click in the middle puts the focus on the field. Ctrl+A selects everything, so the typed
    // text replaces the old value, and Tab leaves the field as a user would.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, field->height() / 2));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

void PageFixture::PressCalc() {
    // Takes the first visible tool button whose action is ActionCalc and skips hidden ones. The
    // test fails when no such button is found.
    for (QToolButton* button : window->findChildren<QToolButton*>()) {
        if (button->defaultAction() &&
            button->defaultAction()->objectName() == QStringLiteral("ActionCalc") &&
            button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            return;
        }
    }
    ADD_FAILURE() << "no visible button \"Расчет\"";
}

QList<QStringList> PageFixture::WindowRows() const {
    QList<QStringList> rows;
    const TResultsList& list = window->Results();
    for (int i = 0; i < list.RowCount(); ++i)
        rows.append(list.Row(i));
    return rows;
}

QList<QStringList> PageFixture::CalcRows(const QString& bid,
                                         const QList<QPair<QString, QString>>& sets,
                                         QString* error) {
    QStringList args = {QStringLiteral("--type"), bid, QStringLiteral("--json")};
    // For example, a pair ("L", "1200") becomes the arguments --set L=1200.
    for (const auto& set : sets)
        args << QStringLiteral("--set") << set.first + QLatin1Char('=') + set.second;
    CalcOptions options;
    QString parseError;
    EXPECT_TRUE(CalcOptions::Parse(args, options, parseError)) << parseError.toStdString();
    QByteArray out;
    QString err;
    const int code =
        CalcRunner(testsupport::MakeScratchDir(QStringLiteral("pages-cli"))).Run(options, out, err);
    const QJsonObject json = QJsonDocument::fromJson(out).object();
    if (error)
        *error = code == CalcRunner::Ok ? QString() : json.value("error").toString() + err;
    QList<QStringList> rows;
    // When there is no "rows" array, the result is an empty list.
    for (const QJsonValue& row : json.value("rows").toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    return rows;
}

QList<QWidget*> PageFixture::TopLevels() {
    return QApplication::topLevelWidgets();
}
