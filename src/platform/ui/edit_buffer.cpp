/*
 * Keeps an edit box's text as UTF-8 and its caret and selection in characters. It converts to
 * UTF-32 whenever a position is needed, so that a multi-byte character counts as one.
 */
#include "platform/ui/edit_buffer.h"

#include <algorithm>

#include "platform/vb/codec.h"

namespace ui {

int EditBuffer::Length() const { return static_cast<int>(vb::ToU32(text_).size()); }

void EditBuffer::Assign(std::string text) {
    text_ = std::move(text);
    selStart_ = 0;
    selLength_ = 0;
}

void EditBuffer::Rewrite(std::string text) {
    const std::u32string before = vb::ToU32(text_);
    const std::u32string after = vb::ToU32(text);
    // kept is the length of the prefix that the old and new text share.
    const auto kept = std::mismatch(before.begin(), before.end(), after.begin(), after.end()).first - before.begin();
    const int length = static_cast<int>(after.size());
    const int fromEnd = static_cast<int>(before.size()) - selStart_;
    // Typing 5 into "1234" gives "12345" with the caret at 5; if a handler rewrites it as
    // "12.345", kept is 2, so the caret goes to 6 - (5 - 5) = 6, after the 5.
    const int caret = selStart_ <= kept ? selStart_ : std::clamp(length - fromEnd, 0, length);
    text_ = std::move(text);
    Select(caret, 0);
}

void EditBuffer::Select(int start, int length) {
    const int size = Length();
    selStart_ = std::clamp(start, 0, size);
    // The length is clamped after the start, so the selection cannot run past the end.
    selLength_ = std::clamp(length, 0, size - selStart_);
}

std::string EditBuffer::SelText() const {
    const std::u32string text = vb::ToU32(text_);
    return vb::ToUtf8(
        std::u32string_view(text).substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

void EditBuffer::ReplaceSelection(std::string_view insert) {
    std::u32string text = vb::ToU32(text_);
    const std::u32string inserted = vb::ToU32(insert);
    text.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), inserted);
    text_ = vb::ToUtf8(text);
    // The caret lands after the inserted characters, counted as characters and not bytes.
    selStart_ += static_cast<int>(inserted.size());
    selLength_ = 0;
}

bool EditBuffer::Backspace() {
    if (selLength_ == 0) {
        if (selStart_ == 0) return false;
        // With no selection, the character before the caret is selected first and then removed
        // like any selection.
        --selStart_;
        selLength_ = 1;
    }
    ReplaceSelection({});
    return true;
}

bool EditBuffer::Delete() {
    if (selLength_ == 0) {
        if (selStart_ >= Length()) return false;
        selLength_ = 1;
    }
    ReplaceSelection({});
    return true;
}

}  // namespace ui
