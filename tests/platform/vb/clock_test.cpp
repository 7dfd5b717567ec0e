/*
 * Checks that a scoped clock fixes the moment read by Now, Today, Time and Timer, that scopes nest
 * and restore the outer moment when they end, and that without one the clock follows local time.
 */
#include "platform/vb/clock.h"
#include "platform/vb/datetime.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, TestsCanStopItAtAnyMoment) {
    const vb::Date moment = vb::DateFromParts({2008, 3, 15, 14, 30, 15});
    {
        const vb::ScopedClock clock(moment);
        EXPECT_EQ(vb::Now(), moment);
        EXPECT_EQ(vb::Today(), vb::DateFromParts({2008, 3, 15}));
        // Time keeps only the time of day, placed on 30 Dec 1899; Timer gives seconds since
        // midnight, 52215 here.
        EXPECT_EQ(vb::SplitDate(vb::Time()), (vb::DateParts{1899, 12, 30, 14, 30, 15}));
        EXPECT_NEAR(vb::Timer(), 14 * 3600 + 30 * 60 + 15, 1e-6);
        {
            const vb::ScopedClock inner(vb::DateFromParts({2020, 1, 1}));
            EXPECT_EQ(vb::Today(), vb::DateFromParts({2020, 1, 1}));
        }
        EXPECT_EQ(vb::Now(), moment);
    }
    // Leaving the outer scope hands the clock back to local time.
    EXPECT_NE(vb::Now(), moment);
}

TEST(Clock, RunsOnLocalTimeWhenNotSet) {
    vb::ResetClock();
    const vb::DateParts now = vb::SplitDate(vb::Now());
    EXPECT_GE(now.year, 2024);
    EXPECT_LT(vb::Timer(), 86400.0);
    EXPECT_EQ(vb::Today().serial, static_cast<double>(static_cast<long>(vb::Now().serial)));
}

}  // namespace
