#include "gui/map/map_clipboard.h"

#include "gui/map/map_painting.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orbicle {

std::unique_ptr<QMimeData> makeMapMimeData(const PlasmidManager& plasmid) {
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("image/svg+xml"), renderMapSvg(plasmid));
    data->setImageData(renderMapImage(plasmid, QSize(640, 480)));
    return data;
}

void copyMapToClipboard(const PlasmidManager& plasmid) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(makeMapMimeData(plasmid).release());
}

} // namespace orbicle
