// Test helper: runs the database update on a program folder without a window, as a start
// of the program would, and stops itself with SIGKILL at a named point of the update, so a
// test can show what a killed update leaves behind.
//
//   drevar_update_helper APP_FOLDER [STOP]
//
// STOP is a point name (copied, written, note, aside, replaced, removed) or "row:N" for the
// N-th merged row. Exit code 0 when the update completed, 1 otherwise.
#include "data/DataBaseUpdate.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

const char* PointName(UpdatePoint point) {
    switch (point) {
    case UpdatePoint::TemporaryCopyMade:
        return "copied";
    case UpdatePoint::MergeRow:
        return "row";
    case UpdatePoint::MergeWritten:
        return "written";
    case UpdatePoint::MarkerWritten:
        return "note";
    case UpdatePoint::OldSetAside:
        return "aside";
    case UpdatePoint::Replaced:
        return "replaced";
    case UpdatePoint::NewRemoved:
        return "removed";
    }
    return "";
}

class KillingProgress : public UpdateProgress {
public:
    explicit KillingProgress(QString stop) : FStop(std::move(stop)) {}

    void IncProgr() override {}
    void RowProgress(qint64, qint64) override {}
    void ShowLogMessage(const QString&) override {}
    void ErrProgr() override {}
    void EndProgr() override {}
    void ShowCritical(const QString& text) override {
        std::fprintf(stderr, "critical: %s\n", qUtf8Printable(text));
    }
    bool AskAbortAfterMergeError() override { return true; }
    void LetMessagesThrough() override {}
    void AtPoint(UpdatePoint point, qint64 row) override {
        QString here = QString::fromLatin1(PointName(point));
        if (point == UpdatePoint::MergeRow)
            here += QStringLiteral(":") + QString::number(row);
        if (here == FStop)
            std::raise(SIGKILL);
    }

private:
    QString FStop;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2)
        return 2;
    KillingProgress progress(args.value(2));
    DataBaseUpdate update(args[1], progress);
    return update.UpdateApp() == UpdateOutcome::Done ? 0 : 1;
}
