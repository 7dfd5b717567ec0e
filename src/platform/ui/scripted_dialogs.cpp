/*
 * Answers message, input and file dialogs from a queue of expectations that a test sets up in
 * order, and records every dialog shown. Each Expect call appends one expectation and returns it,
 * so WithTitle, WithStyle, WithDefault and Masked can narrow it by chaining. Each dialog call logs
 * the request, takes the front expectation through Next, checks the extra conditions and returns
 * the scripted answer. Any mismatch goes through Fail, which records the message and throws.
 */
#include "platform/ui/scripted_dialogs.h"

#include <algorithm>

namespace ui {

// Each setter returns the same expectation, so several checks can chain after one Expect call.
ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::WithTitle(std::string expectedTitle) {
    title = std::move(expectedTitle);
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::WithStyle(int expectedStyle) {
    style = expectedStyle;
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::WithDefault(std::string expectedText) {
    defaultText = std::move(expectedText);
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::Expectation::Masked() {
    masked = true;
    return *this;
}

ScriptedDialogs::Expectation& ScriptedDialogs::ExpectMessage(std::string prompt, MsgBoxResult answer) {
    Expectation& expectation = expected_.emplace_back();
    expectation.kind = Expectation::Kind::Message;
    expectation.prompt = std::move(prompt);
    // The button is the answer returned, and ShowMessage fails if the box does not offer it.
    expectation.button = answer;
    return expectation;
}

ScriptedDialogs::Expectation& ScriptedDialogs::ExpectInput(std::string prompt, std::optional<std::string> answer) {
    Expectation& expectation = expected_.emplace_back();
    expectation.kind = Expectation::Kind::Input;
    expectation.prompt = std::move(prompt);
    expectation.text = std::move(answer);
    return expectation;
}

// A file expectation has no prompt, and ChooseFile passes an empty prompt to Next, so the prompts
// match.
ScriptedDialogs::Expectation& ScriptedDialogs::ExpectFile(std::optional<std::string> answer) {
    Expectation& expectation = expected_.emplace_back();
    expectation.kind = Expectation::Kind::File;
    expectation.text = std::move(answer);
    return expectation;
}

std::vector<MessageBoxRequest> ScriptedDialogs::Messages() const {
    std::vector<MessageBoxRequest> messages;
    for (const Shown& shown : shown_)
        if (const auto* message = std::get_if<MessageBoxRequest>(&shown)) messages.push_back(*message);
    return messages;
}

MsgBoxResult ScriptedDialogs::ShowMessage(const MessageBoxRequest& box) {
    // The box is recorded before any check, so Messages also lists boxes that failed one.
    shown_.emplace_back(box);
    const std::string described = "message box \"" + box.prompt + "\" titled \"" + box.title + "\"";
    const Expectation expectation = Next(Expectation::Kind::Message, box.prompt, box.title, described);
    if (expectation.style && *expectation.style != box.style)
        Fail(described + " has style " + std::to_string(box.style) + ", expected " +
             std::to_string(*expectation.style));
    const auto buttons = box.Buttons();
    // The scripted answer must be one of the buttons the box itself reports.
    if (std::find(buttons.begin(), buttons.end(), expectation.button) == buttons.end())
        Fail(described + " has no button " + std::to_string(expectation.button) + " to answer with");
    return expectation.button;
}

std::optional<std::string> ScriptedDialogs::AskText(const InputBoxRequest& box) {
    shown_.emplace_back(box);
    const std::string described = "input box \"" + box.prompt + "\" titled \"" + box.title + "\"";
    const Expectation expectation = Next(Expectation::Kind::Input, box.prompt, box.title, described);
    if (expectation.defaultText && *expectation.defaultText != box.defaultText)
        Fail(described + " offers \"" + box.defaultText + "\", expected \"" + *expectation.defaultText + "\"");
    // Masked only demands hiding: an expectation without it also accepts a masked box.
    if (expectation.masked && !box.masked) Fail(described + " shows what is typed, expected it hidden");
    return expectation.text;
}

std::optional<std::string> ScriptedDialogs::ChooseFile(const FileDialogRequest& dialog) {
    shown_.emplace_back(dialog);
    const std::string described = "file dialog titled \"" + dialog.title + "\"";
    const Expectation expectation = Next(Expectation::Kind::File, {}, dialog.title, described);
    // For a file dialog, WithDefault checks the file name the dialog offers.
    if (expectation.defaultText && *expectation.defaultText != dialog.fileName)
        Fail(described + " offers \"" + dialog.fileName + "\", expected \"" + *expectation.defaultText + "\"");
    return expectation.text;
}

ScriptedDialogs::Expectation ScriptedDialogs::Next(Expectation::Kind kind, const std::string& prompt,
                                                   const std::string& title, const std::string& described) {
    if (expected_.empty()) Fail("Unexpected " + described);
    Expectation expectation = expected_.front();
    // The expectation is popped before the checks, so a mismatched one is used up even though Fail
    // throws.
    expected_.pop_front();
    if (expectation.kind != kind || expectation.prompt != prompt)
        Fail("Unexpected " + described + "; the next expected box reads \"" + expectation.prompt + "\"");
    if (expectation.title && *expectation.title != title)
        Fail(described + ", expected the title \"" + *expectation.title + "\"");
    return expectation;
}

void ScriptedDialogs::Fail(const std::string& message) {
    failures_.push_back(message);
    // Each failure stays in failures_ even when the caller catches UnexpectedDialog.
    throw UnexpectedDialog(message);
}

}  // namespace ui
