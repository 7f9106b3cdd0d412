/*
 * Checks that Delay(ms) runs queued events, timers due at 0 and 1 ms included, while waiting at
 * least ms, and that a Delay started from a timer callback inside another Delay also returns.
 */
#include "model/Delay.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Delay, HandlesEventsWhileWaitingAtLeastTheGivenTime) {
    int fired = 0;
    QTimer::singleShot(0, [&] { ++fired; });
    QTimer::singleShot(1, [&] { ++fired; });
    QElapsedTimer clock;
    clock.start();
    Delay(30);
    EXPECT_GE(clock.elapsed(), 30);
    EXPECT_EQ(fired, 2);
}

TEST(Delay, NestedWaitsBothEnd) {
    bool inner = false;
    QTimer::singleShot(0, [&] {
        Delay(5);
        inner = true;
    });
    Delay(10);
    Delay(10); // the nested wait may outlast the first outer one
    EXPECT_TRUE(inner);
}
