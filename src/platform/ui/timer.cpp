/*
 * Validates the timer's interval and turns the backend's clock calls into Tick events.
 */
#include "platform/ui/timer.h"

#include "platform/ui/control_errors.h"
#include "platform/vb/errors.h"

namespace ui {

void Timer::SetInterval(int milliseconds) {
    // Accepts 0 to 65535; 0 stops ticks without disabling the timer.
    if (milliseconds < 0 || milliseconds > 65535) vb::Raise(err::InvalidPropertyValue);
    interval_ = milliseconds;
    Changed(Property::Timer);
}

void Timer::Elapse() {
    // A call arriving while the timer is not running is dropped.
    if (Running()) RaiseEvent(Tick);
}

}  // namespace ui
