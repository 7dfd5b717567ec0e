#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <memory>
#include <string>

#include "platform/ui/pictures.h"
#include "platform/ui/style.h"

namespace ui {
class ImageList;
}

namespace ui::qt {

// Small pieces that the views of several kinds share.

// Sets a flag for the length of a scope: while a view or window applies the model, what Qt
// signals meanwhile is not the user's doing.
class Applying {
public:
    explicit Applying(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Applying() { flag_ = before_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

private:
    bool& flag_;
    bool before_;
};

Qt::Alignment HorizontalAlignment(Alignment alignment);

// Left, Right, Home and End, which move an edit box's caret.
bool IsCaretKey(int keyCode);
// Those and Up, Down, Page Up and Page Down, which move the caret in a box of several lines.
bool IsMultiLineCaretKey(int keyCode);
// Copy, cut, paste, undo, redo and select-all, which an edit widget does itself.
bool IsEditShortcut(int keyCode, int shift);
// The keys an edit line handles itself after the model has seen them: its caret keys without
// Alt, and the edit shortcuts.
bool EditLinePassesKey(int keyCode, int shift);
// The same for an edit box of several lines.
bool EditBoxPassesKey(int keyCode, int shift);

// The widget, taking the focus on click and Tab, or never.
std::unique_ptr<QWidget> Focusable(std::unique_ptr<QWidget> widget);
std::unique_ptr<QWidget> Unfocusable(std::unique_ptr<QWidget> widget);

// A selection in a widget's text (UTF-16 units, one for a line break) as the model counts it:
// start and length in characters, CR LF as two.
struct Span {
    int start = 0;
    int length = 0;
};
Span ModelSpan(const QString& text, int start, int end);

// A picture's file as a pixmap; empty for the empty picture or a file Qt cannot read.
QPixmap PixmapOf(const Picture& picture);
// The picture under `key` in an image list; no icon without a list or a key.
QIcon IconOf(const ImageList* images, const std::string& key);

}  // namespace ui::qt
