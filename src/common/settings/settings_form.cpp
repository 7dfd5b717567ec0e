/*
 * Shared load behaviour and layout helpers of the settings windows. The first-paint flag belongs
 * to each window, so each window fills its boxes once.
 */
#include "common/settings/settings_form.h"

#include "platform/ui/application.h"

namespace common {

void SettingsForm::Form_Load() {
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(12);
    CenterOnScreen();
}

bool SettingsForm::FirstPaint() {
    if (painted_) return false;
    painted_ = true;
    return true;
}

void PlaceLabel(ui::Label& label, const char* caption, int left, int top) {
    // Every caption label gets the same 1215 by 255 size.
    label.Move(left, top, 1215, 255);
    label.SetCaption(caption);
}

void PlaceSaveAndClose(ui::CommandButton& gravar, ui::CommandButton& fechar, int top) {
    gravar.Move(1800, top, 1575, 375);
    gravar.SetCaption("&Salvar");
    fechar.Move(4320, top, 1575, 375);
    fechar.SetCaption("Fechar");
}

}  // namespace common
