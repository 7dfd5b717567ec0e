/*
 * Provides the one process clock. Now reads local wall time unless a fixed date has been stored,
 * and Today, Time and Timer all derive from Now. The fixed date lives in a single static state
 * guarded by a mutex. SetClock and ResetClock set and clear it, and ScopedClock puts back what it
 * found when its scope ends.
 */
#include "platform/vb/clock.h"

#include "platform/vb/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <optional>

namespace vb {
namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<Date> fixed;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::optional<Date> FixedNow() {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.fixed;
}

Date LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Converts to the local calendar; the milliseconds come from the epoch count, because time_t
    // holds whole seconds only.
    localtime_r(&seconds, &local);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const Date day = DateFromParts({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
    const double secondsOfDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + millis / 1000.0;
    return Date{day.serial + secondsOfDay / 86400.0};
}

}  // namespace

Date Now() {
    const std::optional<Date> fixed = FixedNow();
    return fixed ? *fixed : LocalNow();
}

Date Today() { return Date{std::trunc(Now().serial)}; }

Date Time() {
    const double serial = Now().serial;
    // The fraction of a negative serial is negative, and fabs turns it into a positive time of
    // day.
    return Date{std::fabs(serial - std::trunc(serial))};
}

// A time of 0.5 gives 43200 seconds.
double Timer() { return Time().serial * 86400.0; }

void SetClock(Date now) {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    state.fixed = now;
}

void ResetClock() {
    ClockState& state = State();
    const std::lock_guard lock(state.mutex);
    state.fixed.reset();
}

ScopedClock::ScopedClock(Date now) {
    const std::optional<Date> previous = FixedNow();
    wasSet_ = previous.has_value();
    // previous_ is read back only when wasSet_ is true.
    previous_ = previous.value_or(Date{});
    SetClock(now);
}

// Nested scopes restore in reverse order, each giving back the clock it found.
ScopedClock::~ScopedClock() {
    if (wasSet_)
        SetClock(previous_);
    else
        ResetClock();
}

}  // namespace vb
