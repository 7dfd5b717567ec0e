/*
 * Draws a window's client picture inside a classic frame, and measures the client width that a
 * title needs. ClientWidthForCaption returns the larger of two widths. One is the title in the
 * bold application font plus the room beside it in the caption. The other is the title in a bold
 * desktop title font of at least 11 points, plus room for the title bar's buttons.
 * DrawClassicFrame builds an image with the border on every side and the caption above the client.
 * It paints the edges, then the caption bar with its title and optional close box, and finally the
 * client picture.
 */
#include "platform/ui/qt/screenshot.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "platform/ui/qt/conversions.h"

namespace ui::qt {

namespace {

// Room in the caption bar left of the title, and right of it for the close box.
constexpr int kTitleLeft = 4;
constexpr int kTitleRight = 22;

// A desktop's title bar draws the title in the window manager's font, larger than the
// program's, beside the window's icon and its minimise, maximise and close buttons.
constexpr qreal kDesktopTitlePoints = 11;
constexpr int kDesktopTitleButtons = 100;

// The same bold font measures the title in ClientWidthForCaption and draws it in DrawClassicFrame,
// so the measured width matches what is drawn.
QFont CaptionFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

QFont DesktopTitleFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // The size is only ever raised: a system title font above 11 points keeps its own size.
    if (font.pointSizeF() < kDesktopTitlePoints) font.setPointSizeF(kDesktopTitlePoints);
    return font;
}

}  // namespace

int ClientWidthForCaption(const QString& title) {
    // Worked example: a title 80 pixels wide gives 4 + 80 + 22 + 1 = 107; if the desktop font
    // measures it at 95, the desktop width is 195 and 195 is returned.
    const int classic = kTitleLeft + QFontMetrics(CaptionFont()).horizontalAdvance(title) + kTitleRight + 1;
    const int desktop = QFontMetrics(DesktopTitleFont()).horizontalAdvance(title) + kDesktopTitleButtons;
    return std::max(classic, desktop);
}

QImage DrawClassicFrame(const QImage& client, const QString& title, const FrameMetrics& frame, bool closeBox) {
    // Worked example: a 200×100 client with a border of 4 and a caption of 18 gives a 208×126
    // image.
    const int width = client.width() + 2 * frame.border;
    const int height = client.height() + frame.caption + 2 * frame.border;
    QImage image(width, height, QImage::Format_RGB32);
    // The fill shows wherever nothing else is painted, such as the row between the caption bar and
    // the client.
    image.fill(ToQColor(0x8000000F));
    QPainter painter(&image);
    if (frame.border > 0) {
        // The raised edge: light on the top and left, dark on the bottom and right.
        painter.setPen(ToQColor(0x80000016));
        painter.drawLine(0, 0, width - 1, 0);
        painter.drawLine(0, 0, 0, height - 1);
        painter.setPen(ToQColor(0x80000014));
        painter.drawLine(1, 1, width - 2, 1);
        painter.drawLine(1, 1, 1, height - 2);
        painter.setPen(ToQColor(0x80000015));
        painter.drawLine(0, height - 1, width - 1, height - 1);
        painter.drawLine(width - 1, 0, width - 1, height - 1);
        painter.setPen(ToQColor(0x80000010));
        painter.drawLine(1, height - 2, width - 2, height - 2);
        painter.drawLine(width - 2, 1, width - 2, height - 2);
    }
    if (frame.caption > 0) {
        // The bar is as wide as the client and one pixel shorter than the caption, so one row of
        // background separates it from the client.
        const QRect bar(frame.border, frame.border, client.width(), frame.caption - 1);
        QLinearGradient gradient(bar.topLeft(), bar.topRight());
        gradient.setColorAt(0, ToQColor(0x80000002));
        gradient.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
        painter.fillRect(bar, gradient);
        painter.setFont(CaptionFont());
        painter.setPen(ToQColor(0x80000009));
        painter.drawText(bar.adjusted(kTitleLeft, 0, -kTitleRight, 0), Qt::AlignVCenter | Qt::AlignLeft, title);
        if (closeBox) {
            // A 16×14 box, 17 pixels in from the bar's right edge and 2 below its top, lies within
            // the 22 pixels that kTitleRight keeps free of title text.
            const QRect box(bar.right() - 17, bar.top() + 2, 16, 14);
            painter.fillRect(box, ToQColor(0x8000000F));
            painter.setPen(ToQColor(0x80000014));
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.setPen(ToQColor(0x80000015));
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomRight());
            painter.setPen(QPen(ToQColor(0x80000012), 2));
            const QRect cross = box.adjusted(4, 3, -5, -4);
            painter.drawLine(cross.topLeft(), cross.bottomRight());
            painter.drawLine(cross.bottomLeft(), cross.topRight());
        }
    }
    // The client is drawn last and sits below the caption, inside the border.
    painter.drawImage(frame.border, frame.border + frame.caption, client);
    return image;
}

}  // namespace ui::qt
