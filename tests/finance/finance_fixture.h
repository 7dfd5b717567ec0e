#pragma once

#include <string>

#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "support/main_database_test.h"

// The clock on a Wednesday, 14/03/2007, set before the database is made: a new database dates
// its first rows by it.
class WednesdayClock {
protected:
    WednesdayClock() { vb::SetClock(*vb::ParseDate("14/03/2007 10:00:00")); }
    ~WednesdayClock() { vb::ResetClock(); }
};

class FinanceTest : private WednesdayClock, public MainDatabaseTest {
protected:
    static vb::Date Data(const std::string& texto) { return *vb::ParseDate(texto); }
};
