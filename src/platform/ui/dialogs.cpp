/*
 * Puts the old MsgBox, InputBox and error-box calls onto the current application's Dialogs object,
 * filling in the application's title when no title is given.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/application.h"
#include "platform/vb/errors.h"

namespace ui {

std::vector<MsgBoxResult> MessageBoxRequest::Buttons() const {
    // Only the low three bits pick the buttons: vbYesNo + vbQuestion is 36, and 36 & 7 is 4, which
    // gives Yes and No.
    switch (ButtonSet()) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    // vbOKOnly and the unnamed values 6 and 7 show OK alone.
    default: return {vbOK};
    }
}

MsgBoxResult MsgBox(std::string_view prompt, int style) { return MsgBox(prompt, style, App().Title()); }

MsgBoxResult MsgBox(std::string_view prompt, int style, std::string_view title) {
    return App().Dialogs().ShowMessage({std::string(prompt), std::string(title), style});
}

std::string InputBox(std::string_view prompt) { return InputBox(prompt, App().Title()); }

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    const auto answer = App().Dialogs().AskText({std::string(prompt), std::string(title), std::string(defaultText)});
    // A cancelled box gives "", the same as an empty answer.
    return answer.value_or(std::string());
}

std::string PasswordBox(std::string_view prompt, std::string_view title) {
    const auto answer = App().Dialogs().AskText(
        {.prompt = std::string(prompt), .title = std::string(title), .defaultText = {}, .masked = true});
    return answer.value_or(std::string());
}

std::string ErrorText(const std::exception& error) {
    // A runtime error shows its Description instead of what().
    if (const auto* runtime = dynamic_cast<const vb::RuntimeError*>(&error)) return runtime->Description();
    return error.what();
}

void ErrorBox(const std::exception& error, std::string_view procedure, const ErrorBoxForm& form) {
    ErrorBox(ErrorText(error), procedure, form);
}

void ErrorBox(std::string_view description, std::string_view procedure, const ErrorBoxForm& form) {
    // The form's words are joined straight onto the text and the procedure's name, with no
    // separator added.
    MsgBox(std::string(form.text) + std::string(description), form.style,
           std::string(form.title) + std::string(procedure));
}

}  // namespace ui
