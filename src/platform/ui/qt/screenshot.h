#pragma once

#include <QImage>
#include <QString>

#include "platform/ui/qt/form_window.h"

namespace ui::qt {

// The client picture of a window inside a classic frame: raised border, blue caption with the
// title, and the close box, as the window looks on the desktop.
QImage DrawClassicFrame(const QImage& client, const QString& title, const FrameMetrics& frame, bool closeBox);

// The client width that a window needs for its whole title to show in that caption and under
// a desktop's title bar; the old message and input boxes widened to it.
int ClientWidthForCaption(const QString& title);

}  // namespace ui::qt
