#pragma once

#include "platform/print/drawing.h"

#include <QFont>

namespace print {

// The Qt font of a printer font, sized in twips as pixels: drawn on a painter that works in
// twips, it matches what text_metrics.h measures.
QFont ToQFont(const Font& font);

}  // namespace print
