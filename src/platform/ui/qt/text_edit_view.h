#pragma once

#include <QAbstractScrollArea>
#include <QSignalBlocker>
#include <QString>
#include <QTextCursor>

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/ui/qt/control_view.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/view_support.h"

namespace ui::qt {

// What the views of the edit boxes share: the text box on one line (a QLineEdit) or on
// several (a QPlainTextEdit) and the rich-text box (a QTextEdit). Keys go to the model, which
// types them; the widget moves the caret and does the edit shortcuts itself, keeps its white
// field, and reports the caret and selection the user sets.
template <typename Box, typename Edit>
class TextEditView : public WidgetView {
public:
    TextEditView(Box& box, FormWindow& window)
        : WidgetView(box, window, Focusable(std::make_unique<Edit>())),
          box_(box),
          edit_(static_cast<Edit&>(*Widget())) {
        QObject::connect(&edit_, &Edit::cursorPositionChanged, &edit_, [this] { ReportSelection(); });
        QObject::connect(&edit_, &Edit::selectionChanged, &edit_, [this] { ReportSelection(); });
    }

    std::vector<QWidget*> InputWidgets() const override {
        if constexpr (kSeveralLines)
            return {&edit_, edit_.viewport()};
        else
            return {&edit_};
    }
    bool PassesKey(int keyCode, int shift) const override {
        if constexpr (kSeveralLines)
            return EditBoxPassesKey(keyCode, shift);
        else
            return EditLinePassesKey(keyCode, shift);
    }

protected:
    static constexpr bool kSeveralLines = std::is_base_of_v<QAbstractScrollArea, Edit>;

    bool KeepsDefaultColors() const override { return true; }

    // Shows the model's caret and selection.
    void ShowSelection() {
        const QSignalBlocker blocker(edit_);
        const auto& text = box_.Text();
        const int start = ToWidgetPosition(text, box_.SelStart());
        const int end = ToWidgetPosition(text, box_.SelStart() + box_.SelLength());
        if constexpr (kSeveralLines) {
            QTextCursor cursor = edit_.textCursor();
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            edit_.setTextCursor(cursor);
        } else {
            if (end > start)
                edit_.setSelection(start, end - start);
            else
                edit_.setCursorPosition(start);
        }
    }

    // The widget's text, line breaks as one character.
    QString ShownText() const {
        if constexpr (kSeveralLines)
            return edit_.toPlainText();
        else
            return edit_.text();
    }

    // Hands the caret or selection the widget shows to the model, when it differs.
    virtual void ReportSelection() {
        const Span span = ShownSelection();
        if (span.start == box_.SelStart() && span.length == box_.SelLength()) return;
        Dispatch("SelChange", [this, span] { box_.UserSelect(span.start, span.length); });
    }

    Box& box_;
    Edit& edit_;

private:
    Span ShownSelection() const {
        if constexpr (kSeveralLines) {
            const QTextCursor cursor = edit_.textCursor();
            return ModelSpan(ShownText(), cursor.anchor(), cursor.position());
        } else {
            const int start = edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
            const int end = edit_.hasSelectedText() ? edit_.selectionEnd() : start;
            return ModelSpan(ShownText(), start, end);
        }
    }
};

}  // namespace ui::qt
