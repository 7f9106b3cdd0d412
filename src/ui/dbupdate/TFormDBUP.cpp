/*
 * The window is the progress sink for the update: UpdateApp passes it as UpdateProgress to the
 * local or server update, which calls back with steps, row progress, messages and questions. The
 * bar counts StepCount steps of StepUnits each. It stays a marquee until the first progress call
 * fixes its range. EndProgr and "Закрыть" both set the finished flag, which emits finished once.
 * The injected handlers replace the dialogs and observe the update's points.
 */
#include "TFormDBUP.h"

#include "data/ServerDataBaseUpdate.h"

#include "ui/controls/Prompt.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString WorkingText =
    QStringLiteral("Подождите идёт анализ баз и последующее слияние данных...");
const QString ErrorText = QStringLiteral("Ошибка. Для запуска программы нажмите \"Закрыть\"");
const QString DoneText = QStringLiteral("Готово. Для запуска программы нажмите \"Закрыть\"");
const QString ErrorBarStyle = QStringLiteral("QProgressBar::chunk { background-color: #CF0000; }");

} // namespace

TFormDBUP::TFormDBUP(const QString& appPath, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      FAppPath(appPath) {
    setObjectName(QStringLiteral("FormDBUP"));
    setWindowTitle(QStringLiteral("Обновление базы данных"));
    setFixedSize(425, 219);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    BuildControls();
    // Centers the window on the primary screen's available area. Without a screen it stays where
    // it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormDBUP::BuildControls() {
    FLabel1 = new QLabel(QStringLiteral("Обновление базы данных"), this);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    QFont heading = FLabel1->font();
    heading.setPointSizeF(heading.pointSizeF() * 1.6);
    heading.setWeight(QFont::Light);
    FLabel1->setFont(heading);

    FLabelState = new QLabel(WorkingText, this);
    FLabelState->setObjectName(QStringLiteral("LabelState"));
    FLabelState->setWordWrap(true);

    FProgressBar1 = new QProgressBar(this);
    FProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    FProgressBar1->setTextVisible(false);
    // A range of 0 to 0 shows a busy marquee. SetNormalStyle detects this through maximum() == 0.
    FProgressBar1->setRange(0, 0); // marquee until the first step

    FLabelItem = new QLabel(QStringLiteral("progress."), this);
    FLabelItem->setObjectName(QStringLiteral("LabelItem"));
    FLabelItem->setWordWrap(true);
    FLabelItem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A fixed two-line height keeps long messages from resizing the fixed-size window. Plain text
    // shows any markup literally.
    FLabelItem->setFixedHeight(2 * FLabelItem->fontMetrics().lineSpacing() + 2);
    FLabelItem->setTextFormat(Qt::PlainText);

    FButtonClose = new QPushButton(QStringLiteral("Закрыть"), this);
    FButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    connect(FButtonClose, &QPushButton::clicked, this, &TFormDBUP::ButtonCloseClick);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 8);
    body->setSpacing(8);
    body->addWidget(FLabel1);
    body->addWidget(FLabelState);
    body->addWidget(FProgressBar1);
    body->addWidget(FLabelItem);
    body->addStretch(1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* band = new QHBoxLayout;
    band->setContentsMargins(16, 6, 16, 10);
    band->addStretch(1);
    band->addWidget(FButtonClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(line);
    layout->addLayout(band);
}

void TFormDBUP::SetServer(const ServerSettings& server, const QString& release) {
    FServer = server;
    FRelease = release;
}

UpdateOutcome TFormDBUP::UpdateApp() {
    // With a server set, the server update runs instead of the local file beside appPath. Either
    // way this window receives the progress.
    if (FServer.IsSet())
        return ServerDataBaseUpdate(FAppPath, FServer, FRelease, *this).UpdateApp();
    DataBaseUpdate update(FAppPath, *this);
    return update.UpdateApp();
}

void TFormDBUP::SetCriticalHandler(std::function<void(const QString&)> handler) {
    FCritical = std::move(handler);
}

void TFormDBUP::SetAskAbortHandler(std::function<bool()> handler) {
    FAskAbort = std::move(handler);
}

void TFormDBUP::SetPointHandler(std::function<void(UpdatePoint, qint64)> handler) {
    FAtPoint = std::move(handler);
}

void TFormDBUP::SetNormalStyle() {
    if (FProgressBar1->maximum() == 0)
        FProgressBar1->setRange(0, StepCount * StepUnits);
}

void TFormDBUP::IncProgr() {
    SetNormalStyle();
    // Clamped, so extra steps beyond 11 keep the bar full without overflowing.
    FStepsDone = std::min(FStepsDone + 1, StepCount);
    FProgressBar1->setValue(FStepsDone * StepUnits);
    LetMessagesThrough();
}

void TFormDBUP::RowProgress(qint64 done, qint64 total) {
    if (total <= 0)
        return;
    SetNormalStyle();
    // For example, with 3 steps done and 250 of 1000 rows, part is 250 × 999 / 1000 = 249 and the
    // value is 3249. Using StepUnits − 1 keeps the value below the next step's mark. Clamping done
    // to total keeps it inside the step. The multiplication is done in qint64.
    const qint64 part = std::min<qint64>(done, total) * (StepUnits - 1) / total;
    // After all 11 steps the base is held at step 10, so the value stays at or below 10999 until
    // EndProgr fills the bar.
    const int value = std::min(FStepsDone, StepCount - 1) * StepUnits + static_cast<int>(part);
    if (value != FProgressBar1->value())
        FProgressBar1->setValue(value);
}

QString TFormDBUP::LastMessage() const {
    return FLabelItem->text();
}

void TFormDBUP::ShowLogMessage(const QString& text) {
    FLabelItem->setText(text);
}

void TFormDBUP::ErrProgr() {
    FLabelState->setText(ErrorText);
    SetNormalStyle();
    FProgressBar1->setProperty("error", true);
    // The red chunk style marks the error. The "error" property is set alongside it, and EndProgr
    // resets both.
    FProgressBar1->setStyleSheet(ErrorBarStyle);
    LetMessagesThrough();
}

void TFormDBUP::EndProgr() {
    FLabelState->setText(DoneText);
    SetNormalStyle();
    FProgressBar1->setProperty("error", false);
    FProgressBar1->setStyleSheet(QString());
    FProgressBar1->setValue(FProgressBar1->maximum());
    LetMessagesThrough();
    // The close delay and close() run only when the window was visible when EndProgr started. A
    // hidden form just sets the finished flag.
    const bool wasOpen = isVisible();
    SetFinished();
    if (!wasOpen)
        return;
    // The local event loop keeps the window responsive for FCloseDelay milliseconds before closing
    // it.
    QEventLoop wait;
    QTimer::singleShot(FCloseDelay, &wait, &QEventLoop::quit);
    wait.exec();
    close();
}

void TFormDBUP::ShowCritical(const QString& text) {
    if (FCritical) {
        // A set handler fully replaces the message box.
        FCritical(text);
        return;
    }
    Prompt::Tell(this, QStringLiteral("Критическая ошибка"), text, QMessageBox::Critical);
}

bool TFormDBUP::AskAbortAfterMergeError() {
    if (FAskAbort)
        return FAskAbort();
    PromptRequest request;
    request.title = QStringLiteral("Внимание");
    request.text = QStringLiteral("Произошла ошибка в слиянии таблиц. Прервать выполнение?");
    request.icon = QMessageBox::Warning;
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::Yes;
    // Yes is the default. True asks the update to abort.
    return Prompt::Ask(this, request) == QMessageBox::Yes;
}

void TFormDBUP::LetMessagesThrough() {
    QCoreApplication::processEvents();
}

void TFormDBUP::AtPoint(UpdatePoint point, qint64 row) {
    if (FAtPoint)
        FAtPoint(point, row);
}

void TFormDBUP::SetFinished() {
    // Guards against a second emit when EndProgr and "Закрыть" both set the flag.
    if (FFinished)
        return;
    FFinished = true;
    emit finished();
}

void TFormDBUP::ButtonCloseClick() {
    SetFinished();
    close();
}
