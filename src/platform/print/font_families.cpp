/*
 * Maps a font name to the ordered families Qt should try. A known Windows face gives its
 * Liberation counterpart, then the face itself. An empty name gives Liberation Sans alone, and any
 * other name gives itself and then Liberation Sans.
 */
#include "platform/print/font_families.h"

#include <QString>

#include <array>
#include <utility>

namespace print {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");

}  // namespace

QStringList HostFamilies(std::string_view name) {
    static const std::array<std::pair<QString, QString>, 5> kMetricFaces = {{
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Arial"), kSans},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        // The dialogs' face; Arial's widths are the closest a scalable face comes to it.
        {QStringLiteral("MS Sans Serif"), kSans},
        {QStringLiteral("Microsoft Sans Serif"), kSans},
    }};
    // Surrounding blanks are trimmed and case is ignored, so " arial " matches Arial.
    const QString requested = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).trimmed();
    for (const auto& [windowsFace, metricFace] : kMetricFaces) {
        if (requested.compare(windowsFace, Qt::CaseInsensitive) == 0) return {metricFace, windowsFace};
    }
    if (requested.isEmpty()) return {kSans};
    return {requested, kSans};
}

}  // namespace print
