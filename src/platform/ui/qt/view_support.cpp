/*
 * Helpers the Qt views share: mapping the model's alignment to Qt flags, deciding which keys an
 * edit widget handles itself once the model has seen them, setting focus policy, converting a
 * widget selection to the model's counts, and reading pictures into pixmaps through a small cache.
 * The key tests build on each other: caret keys, then the wider set for boxes of several lines,
 * then the edit shortcuts, which the two PassesKey functions combine.
 */
#include "platform/ui/qt/view_support.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <deque>

#include "platform/ui/common_controls.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt/conversions.h"

namespace ui::qt {

// Any value other than Right or Center falls back to left alignment.
Qt::Alignment HorizontalAlignment(Alignment alignment) {
    switch (alignment) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

bool IsCaretKey(int keyCode) {
    return keyCode == vbKeyLeft || keyCode == vbKeyRight || keyCode == vbKeyHome || keyCode == vbKeyEnd;
}

bool IsMultiLineCaretKey(int keyCode) {
    return IsCaretKey(keyCode) || keyCode == vbKeyUp || keyCode == vbKeyDown || keyCode == vbKeyPageUp ||
           keyCode == vbKeyPageDown;
}

bool IsEditShortcut(int keyCode, int shift) {
    // The masks are compared whole, so Shift alone passes only Shift+Insert, and Ctrl+Shift+C
    // passes nothing.
    if (shift == vbShiftMask) return keyCode == vbKeyInsert;
    if (shift != vbCtrlMask) return false;
    // Letter keys have their capital's code.
    static constexpr std::array kKeys = {vbKeyInsert, int{'A'}, int{'C'}, int{'V'}, int{'X'}, int{'Z'}, int{'Y'}};
    return std::ranges::find(kKeys, keyCode) != kKeys.end();
}

bool EditLinePassesKey(int keyCode, int shift) {
    // Alt with a caret key stays with the model. The shortcuts need exactly Ctrl or exactly Shift,
    // so Alt never passes them either.
    return ((shift & vbAltMask) == 0 && IsCaretKey(keyCode)) || IsEditShortcut(keyCode, shift);
}

bool EditBoxPassesKey(int keyCode, int shift) {
    return ((shift & vbAltMask) == 0 && IsMultiLineCaretKey(keyCode)) || IsEditShortcut(keyCode, shift);
}

std::unique_ptr<QWidget> Focusable(std::unique_ptr<QWidget> widget) {
    widget->setFocusPolicy(Qt::StrongFocus);
    return widget;
}

std::unique_ptr<QWidget> Unfocusable(std::unique_ptr<QWidget> widget) {
    widget->setFocusPolicy(Qt::NoFocus);
    return widget;
}

Span ModelSpan(const QString& text, int start, int end) {
    // The ends are ordered first, so a selection dragged backwards (anchor 7, position 3) gives
    // the same span as one from 3 to 7. Each end is converted on its own, and the length is the
    // difference of the converted ends.
    const int modelStart = ToModelPosition(text, std::min(start, end));
    return {modelStart, ToModelPosition(text, std::max(start, end)) - modelStart};
}

QPixmap PixmapOf(const Picture& picture) {
    if (picture.IsEmpty()) return {};
    // The pictures decoded last, by file and stamp: a picture shown again (the record window
    // shows one per animal at every move) is read again only when its file changed.
    struct Decoded {
        std::string hostPath;
        fs::FileStamp stamp;
        QImage image;
    };
    // The newest entry sits at the front, and the oldest is dropped past 16. A file Qt could not
    // read is kept too, as a null image, so it is read again only when its stamp changes.
    static std::deque<Decoded> recent;
    constexpr std::size_t kMostKept = 16;
    const auto found = std::find_if(recent.begin(), recent.end(), [&](const Decoded& decoded) {
        return decoded.hostPath == picture.HostPath() && decoded.stamp == picture.Stamp();
    });
    if (found != recent.end()) return QPixmap::fromImage(found->image);
    QImage image(QString::fromStdString(picture.HostPath()));
    recent.push_front({picture.HostPath(), picture.Stamp(), image});
    if (recent.size() > kMostKept) recent.pop_back();
    return QPixmap::fromImage(image);
}

QIcon IconOf(const ImageList* images, const std::string& key) {
    if (!images || key.empty() || !images->Contains(key)) return {};
    return QIcon(PixmapOf(images->Picture(key)));
}

}  // namespace ui::qt
