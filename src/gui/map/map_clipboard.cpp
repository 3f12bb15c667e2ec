/*
 * Builds clipboard data that holds the map twice, as SVG bytes and as a 640 x 480 bitmap, both
 * drawn with the document's draw options, and hands it to the system clipboard.
 */
#include "gui/map/map_clipboard.h"

#include "gui/app/plasmid_document.h"
#include "gui/map/map_painting.h"

#include <QClipboard>
#include <QGuiApplication>

namespace orbicle {

std::unique_ptr<QMimeData> makeMapMimeData(const PlasmidDocument& document) {
    auto data = std::make_unique<QMimeData>();
    const PlasmidManager& plasmid = document.plasmid();
    const MapDrawOptions options = drawOptionsOf(document);
    data->setData(QStringLiteral("image/svg+xml"), renderClipboardSvg(plasmid, options));
    data->setImageData(renderClipboardImage(plasmid, QSize(640, 480), options));
    return data;
}

void copyMapToClipboard(const PlasmidDocument& document) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // release gives the data to the clipboard, which takes ownership of it, as
    // QClipboard::setMimeData does.
    clipboard->setMimeData(makeMapMimeData(document).release());
}

} // namespace orbicle
