#pragma once

#include "platform/vb/variant.h"

namespace vb {

// The one clock of the process. It reads the workstation's local time unless a test has
// set it; every date and time the system takes as "now" comes from here.

Date Now();
// Today's date, without time (the old Date function).
Date Today();
// The time of day, on day 0 (the old Time function).
Date Time();
// Seconds since midnight, with their fraction.
double Timer();

// Stops the clock at `now` until ResetClock.
void SetClock(Date now);
void ResetClock();

// Sets the clock for one scope, then gives the previous one back.
class ScopedClock {
public:
    explicit ScopedClock(Date now);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    bool wasSet_;
    Date previous_;
};

}  // namespace vb
