#pragma once

#include "platform/rtf/document.h"

class QTextDocument;

namespace rtf {

// The bridge to Qt's rich text, for the rich-text box's window and for printing. Indents and
// tab stops become layout pixels: `pixelsPerTwip` is 1/15 on the screen, the device's dots
// per inch / 1440 on a printer.

// Replaces the content of `target` with `document`.
void FillTextDocument(const Document& document, QTextDocument& target, double pixelsPerTwip = 1.0 / 15);

Document FromTextDocument(const QTextDocument& source, double pixelsPerTwip = 1.0 / 15);

}  // namespace rtf
