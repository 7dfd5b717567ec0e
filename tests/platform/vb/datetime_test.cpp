#include "platform/vb/datetime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateCore, SerialsOfKnownDates) {
    struct Case { vb::DateParts parts; double serial; };
    const Case cases[] = {
        {{1899, 12, 30}, 0.0},
        {{1900, 1, 1}, 2.0},
        {{2008, 3, 15}, 39522.0},
        {{1111, 11, 11}, -287861.0},
        {{100, 1, 1}, -657434.0},
        {{9999, 12, 31}, 2958465.0},
        {{2026, 12, 12, 18, 0, 0}, 46368.75},
        {{1899, 12, 29, 6, 0, 0}, -1.25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(vb::DateFromParts(c.parts).serial, c.serial) << c.parts.year;
        EXPECT_EQ(vb::SplitDate(vb::Date{c.serial}), c.parts) << c.serial;
    }
}

}  // namespace
