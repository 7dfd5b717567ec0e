/*
 * Measures an image in twips at 15 per pixel, so 100 by 50 pixels gives 1500 by 750. An empty
 * path, or a size that is invalid or empty, raises the invalid-picture error, and a path that is
 * not a file raises file-not-found.
 */
#include "platform/print/picture.h"

#include "platform/print/printer_errors.h"
#include "platform/vb/errors.h"

#include <QFileInfo>
#include <QImageReader>

namespace print {

PictureSize MeasurePicture(const std::string& hostPath) {
    const QString path = QString::fromStdString(hostPath);
    if (hostPath.empty()) vb::Raise(err::InvalidPicture);
    if (!QFileInfo(path).isFile()) vb::Raise(vb::err::FileNotFound);
    const QSize pixels = QImageReader(path).size();
    if (!pixels.isValid() || pixels.isEmpty()) vb::Raise(err::InvalidPicture);
    return {pixels.width() * 15.0, pixels.height() * 15.0};
}

}  // namespace print
