/*
 * Previews a molecule as a map. setMolecule builds a fresh plasmid from the molecule, or drops it
 * for null, and each paint draws it with the standard layout created once in the constructor.
 */
#include "gui/cloning/map_preview.h"

#include "core/cloning/molecule_file.h"
#include "core/map/plasmid_layout.h"
#include "core/model/plasmid_manager.h"
#include "render/map_image_writer.h"
#include "render/map_picture.h"

#include <QPainter>

namespace orbicle {

MapPreview::MapPreview(QWidget* parent)
    : QWidget(parent), layout_(PlasmidLayout::create(MapStyle::Standard)) {
    setMinimumSize(220, 220);
}

MapPreview::~MapPreview() = default;

void MapPreview::setMolecule(const Molecule* molecule, const std::string& title) {
    // Dropped first, so null leaves an empty preview.
    plasmid_.reset();
    if (molecule != nullptr) {
        plasmid_ = std::make_unique<PlasmidManager>();
        // The plasmid needs the screen measurer before makePlasmidOf fills it.
        plasmid_->setMeasurer(&screenMeasurer());
        makePlasmidOf(*plasmid_, *molecule, title);
    }
    update();
}

void MapPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!plasmid_) {
        // With nothing to show, the widget is filled with the palette's base colour.
        painter.fillRect(rect(), palette().base());
        return;
    }
    paintMap(painter, *plasmid_, size(), MapDrawOptions{*layout_});
}

} // namespace orbicle
