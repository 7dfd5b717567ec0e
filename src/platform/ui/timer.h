#pragma once

#include <functional>

#include "platform/ui/control.h"

namespace ui {

// The timer: raises Tick (the old Timer event) every Interval milliseconds while enabled and
// the interval is above 0. The backend runs the clock and calls Elapse.
class Timer : public Control {
public:
    using Control::Control;

    std::string_view TypeName() const override { return "Timer"; }
    vb::Variant DefaultValue() const override { return Enabled(); }

    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Running() const { return Enabled() && interval_ > 0; }

    std::function<void()> Tick;

    void Elapse();

private:
    int interval_ = 0;
};

}  // namespace ui
