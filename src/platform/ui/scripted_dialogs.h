#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/dialogs.h"

namespace ui {

// A box that no test expected, or one that differs from what was expected.
class UnexpectedDialog : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Dialogs for tests: a queue of expected boxes with their answers, in the order they are to
// appear. Every box shown is recorded. A box nobody expected, one that differs from the
// expectation at the head of the queue, or an answer that is not one of the box's buttons,
// throws UnexpectedDialog and is kept in Failures().
class ScriptedDialogs final : public Dialogs {
public:
    using Shown = std::variant<MessageBoxRequest, InputBoxRequest, FileDialogRequest>;

    class Expectation {
    public:
        // Requires the box's title, or its whole style (buttons + icon + default button).
        Expectation& WithTitle(std::string title);
        Expectation& WithStyle(int style);
        // An input box's default text; a file dialog's title.
        Expectation& WithDefault(std::string text);
        // Requires an input box to hide what is typed.
        Expectation& Masked();

    private:
        friend class ScriptedDialogs;
        enum class Kind { Message, Input, File };

        Kind kind = Kind::Message;
        std::string prompt;
        std::optional<std::string> title;
        std::optional<int> style;
        std::optional<std::string> defaultText;
        bool masked = false;
        MsgBoxResult button = vbOK;
        std::optional<std::string> text;
    };

    // A message box with this prompt, closed with `answer`.
    Expectation& ExpectMessage(std::string prompt, MsgBoxResult answer = vbOK);
    // An input box with this prompt, answered with `answer`, or cancelled (nullopt).
    Expectation& ExpectInput(std::string prompt, std::optional<std::string> answer);
    // A file dialog, answered with a path, or cancelled (nullopt).
    Expectation& ExpectFile(std::optional<std::string> answer);

    // Boxes expected and not shown yet.
    std::size_t Pending() const { return expected_.size(); }
    const std::vector<std::string>& Failures() const { return failures_; }
    const std::vector<Shown>& History() const { return shown_; }
    // The message boxes shown, in order.
    std::vector<MessageBoxRequest> Messages() const;

    MsgBoxResult ShowMessage(const MessageBoxRequest& box) override;
    std::optional<std::string> AskText(const InputBoxRequest& box) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& dialog) override;

private:
    // The expectation at the head of the queue when it is of `kind` with `prompt`.
    Expectation Next(Expectation::Kind kind, const std::string& prompt, const std::string& title,
                     const std::string& described);
    [[noreturn]] void Fail(const std::string& message);

    std::deque<Expectation> expected_;
    std::vector<Shown> shown_;
    std::vector<std::string> failures_;
};

}  // namespace ui
