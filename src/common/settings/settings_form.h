#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/static_controls.h"

namespace common {

// What the two settings windows share: they open in the screen's centre on the settings'
// help topic, and fill their boxes from the settings held at their first showing only, so
// that later paints leave the user's edits alone.
class SettingsForm : public ui::Form {
protected:
    using ui::Form::Form;

    void Form_Load() override;
    // True at the first paint, false at every later one.
    bool FirstPaint();

private:
    bool painted_ = false;
};

// A caption label of the settings windows at its place.
void PlaceLabel(ui::Label& label, const char* caption, int left, int top);
// The Save and Close buttons side by side under a settings window's boxes.
void PlaceSaveAndClose(ui::CommandButton& gravar, ui::CommandButton& fechar, int top);

}  // namespace common
