#include "Delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>

void Delay(uint32_t ms) {
    if (QCoreApplication::instance() == nullptr) {
        // No event loop to keep alive: a plain sleep is the same wait.
        QThread::msleep(ms);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // The wake-up timer ends each blocking wait at the deadline at the latest, so the loop
    // sleeps between events instead of spinning.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    const qint64 total = ms;
    for (qint64 elapsed = clock.elapsed(); elapsed < total; elapsed = clock.elapsed()) {
        const qint64 remaining = std::min<qint64>(total - elapsed, INT_MAX);
        wake.start(static_cast<int>(remaining));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}
