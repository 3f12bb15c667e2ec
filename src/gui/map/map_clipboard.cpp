#include "gui/map/map_clipboard.h"

#include "gui/map/map_painting.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orbicle {

std::unique_ptr<QMimeData> makeMapMimeData(const PlasmidManager& plasmid) {
    auto data = std::make_unique<QMimeData>();
    const MapDrawOptions options = currentMapDrawOptions();
    data->setData(QStringLiteral("image/svg+xml"), renderClipboardSvg(plasmid, options));
    data->setImageData(renderClipboardImage(plasmid, QSize(640, 480), options));
    return data;
}

void copyMapToClipboard(const PlasmidManager& plasmid) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(makeMapMimeData(plasmid).release());
}

} // namespace orbicle
