// The database update window: a small fixed window shown before the main window while the
// update runs. It shows the state, the progress (the steps and the rows of each merge) and
// the latest log message; "Закрыть" lets the program go on.
#pragma once

#include "data/DataBaseUpdate.h"
#include "data/ServerSettings.h"
#include "data/UpdateProgress.h"

#include <QWidget>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class TFormDBUP : public QWidget, public UpdateProgress {
    Q_OBJECT
public:
    explicit TFormDBUP(const QString& appPath, QWidget* parent = nullptr);

    // The update runs against this server instead of the file beside the program, once for
    // the release named.
    void SetServer(const ServerSettings& server, const QString& release);
    // Runs the whole update; call once, after show().
    UpdateOutcome UpdateApp();
    // The update-finished flag: set by EndProgr and by "Закрыть".
    bool Finished() const { return FFinished; }
    // The latest log message (the text of LabelItem).
    QString LastMessage() const;

    // How long the finished window stays before it closes (1000 ms).
    void SetCloseDelay(int milliseconds) { FCloseDelay = milliseconds; }
    // Replace the message boxes (tests answer them without a person).
    void SetCriticalHandler(std::function<void(const QString&)> handler);
    void SetAskAbortHandler(std::function<bool()> handler);
    // Called at each point of the update where a test may stop the process.
    void SetPointHandler(std::function<void(UpdatePoint, qint64)> handler);

    void IncProgr() override;
    void RowProgress(qint64 done, qint64 total) override;
    void ShowLogMessage(const QString& text) override;
    void ErrProgr() override;
    void EndProgr() override;
    void ShowCritical(const QString& text) override;
    bool AskAbortAfterMergeError() override;
    void LetMessagesThrough() override;
    void AtPoint(UpdatePoint point, qint64 row) override;

    // Progress bar units per step: the rows of a merge fill the step after its opening.
    static constexpr int StepUnits = 1000;
    static constexpr int StepCount = 11;

signals:
    void finished();

private slots:
    void ButtonCloseClick();

private:
    void BuildControls();
    void SetNormalStyle();
    void SetFinished();

    QString FAppPath;
    ServerSettings FServer;
    QString FRelease;
    QLabel* FLabel1 = nullptr;
    QLabel* FLabelState = nullptr;
    QProgressBar* FProgressBar1 = nullptr;
    QLabel* FLabelItem = nullptr;
    QPushButton* FButtonClose = nullptr;
    int FStepsDone = 0;
    int FCloseDelay = 1000;
    bool FFinished = false;
    std::function<void(const QString&)> FCritical;
    std::function<bool()> FAskAbort;
    std::function<void(UpdatePoint, qint64)> FAtPoint;
};
