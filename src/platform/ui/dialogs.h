#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vb/errors.h"

namespace ui {

// MsgBox styles: one button set, plus an icon, plus a default button.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

// The button that closed a message box.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct MessageBoxRequest {
    std::string prompt;
    std::string title;
    int style = vbOKOnly;

    int ButtonSet() const { return style & 0x7; }
    int Icon() const { return style & 0x70; }
    // 1, 2 or 3: which of the buttons is the default.
    int DefaultButton() const { return ((style >> 8) & 0x3) + 1; }
    // The buttons, left to right.
    std::vector<MsgBoxResult> Buttons() const;
};

struct InputBoxRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
    // The answer is hidden while typed (an access code), as a box with a password character.
    bool masked = false;
};

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string initialFolder;
    std::string fileName;
    // "Description|*.ext|Other|*.a;*.b", as the old dialog took it.
    std::string filter;
    int filterIndex = 1;
};

// Message boxes, input boxes and file dialogs. The Qt backend shows real ones; tests script
// them (ScriptedDialogs).
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MsgBoxResult ShowMessage(const MessageBoxRequest& box) = 0;
    // nullopt: the user cancelled.
    virtual std::optional<std::string> AskText(const InputBoxRequest& box) = 0;
    // The chosen path, or nullopt when the user cancelled.
    virtual std::optional<std::string> ChooseFile(const FileDialogRequest& dialog) = 0;
};

// The old MsgBox and InputBox on the current application's dialogs. Without a title of its own
// a box carries the application's title.
MsgBoxResult MsgBox(std::string_view prompt, int style = vbOKOnly);
MsgBoxResult MsgBox(std::string_view prompt, int style, std::string_view title);
// Cancel gives "".
std::string InputBox(std::string_view prompt);
std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText = {});
// An input box that hides what is typed: for access codes, which are read over the shoulder at
// a front desk. Cancel gives "".
std::string PasswordBox(std::string_view prompt, std::string_view title);

// What an error box says of an error: a vb::RuntimeError's Description(), any other
// exception's what().
std::string ErrorText(const std::exception& error);

// How an error box is put together: the words before the error's text, the style (icon and
// buttons), and the words before the procedure's name in the title. The default is the
// system's standard box; some of the old handlers drew their own, and keep their look
// (`{.text = "", .title = "Erro na rotina "}`).
struct ErrorBoxForm {
    std::string_view text = "Aviso: ";
    int style = vbCritical;
    std::string_view title = "Rotina ";
};

// The system's standard error box: "Aviso: " + the error's text, critical icon, title
// "Rotina " + the procedure's name; or the box of another form.
void ErrorBox(const std::exception& error, std::string_view procedure, const ErrorBoxForm& form = {});
void ErrorBox(std::string_view description, std::string_view procedure, const ErrorBoxForm& form = {});

// The boundary of an event handler that traps its errors, as the old handlers' "On Error GoTo"
// did: runs `body`, and an error it raises is shown in the standard box for `procedure`, after
// `onError` has put back what the body left half done (the mouse pointer, a flag). A fault of
// this program (an `at()` out of range) is shown the same way, as the old runtime's error 9 was,
// and is never passed over. True when the body ran through. `ProgramEnd` is no std::exception
// and leaves the handler.
template <typename Body, typename OnError>
bool ReportErrors(std::string_view procedure, Body&& body, OnError&& onError) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& error) {
        std::forward<OnError>(onError)();
        ErrorBox(error, procedure);
        return false;
    }
}

template <typename Body>
bool ReportErrors(std::string_view procedure, Body&& body) {
    return ReportErrors(procedure, std::forward<Body>(body), [] {});
}

}  // namespace ui
