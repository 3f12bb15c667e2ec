/*
 * Keeps the user's map style between runs as its name, stored under the map/layout key of the
 * program's settings.
 */
#include "gui/map/map_style_setting.h"

#include <QSettings>
#include <QString>

namespace orbicle {

namespace {

const QString kOrganization = QStringLiteral("Orbicle");
const QString kProgram = QStringLiteral("orbicle");
const QString kStyleKey = QStringLiteral("map/layout");

} // namespace

MapStyle loadMapStyleSetting() {
    const QSettings settings(kOrganization, kProgram);
    const QString name = settings.value(kStyleKey).toString();
    // A stored name that mapStyleFromName does not recognise reads back as the standard style.
    return mapStyleFromName(name.toStdString()).value_or(MapStyle::Standard);
}

void saveMapStyleSetting(MapStyle style) {
    const std::string_view name = mapStyleName(style);
    QSettings settings(kOrganization, kProgram);
    settings.setValue(kStyleKey, QString::fromLatin1(name.data(), qsizetype(name.size())));
}

} // namespace orbicle
