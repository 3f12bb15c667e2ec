/*
 * Edits the plasmid radius and the inner and outer label radii, shown as their distances from the
 * radius in tenths of an inch. The constructor shows radius minus innerRadius and outerRadius
 * minus radius. apply works out both distances before it touches the radius, then places the two
 * label radii around the radius, which may be new.
 */
#include "gui/map/dimensions_page.h"

#include "gui/controls/range_spin_edit.h"
#include "gui/map/option_units.h"

#include <QFormLayout>

namespace orbicle {

namespace {
// Unit text after each field: tenths of an inch.
const QString kInchUnit = QStringLiteral(".1\"");
}

DimensionsPage::DimensionsPage(PlasmidOptions& options, QWidget* parent)
    : PropertyPage(QStringLiteral("Dimensions"), parent), options_(options),
      radius_(new RangeSpinEdit(1.0, 8.0, 0.1, kInchUnit, this)),
      inner_(new RangeSpinEdit(0.1, 4.0, 0.1, kInchUnit, this)),
      outer_(new RangeSpinEdit(0.1, 4.0, 0.1, kInchUnit, this)) {
    radius_->setObjectName(QString::number(kRadius));
    inner_->setObjectName(QString::number(kInnerRadius));
    outer_->setObjectName(QString::number(kOuterRadius));
    radius_->setValue(inchesShown(options.radius));
    inner_->setValue(inchesShown(options.radius - options.innerRadius));
    outer_->setValue(inchesShown(options.outerRadius - options.radius));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Radius"), radius_);
    form->addRow(QStringLiteral("&Inner Radius"), inner_);
    form->addRow(QStringLiteral("&Outer Radius"), outer_);
}

void DimensionsPage::apply() {
    // A field left as it was keeps the stored value, so confirming the page unchanged does not
    // round the radii to the shown tenths.
    const std::int32_t innerOffset = inner_->isUnchanged() ? options_.radius - options_.innerRadius
                                                           : inchesStored(inner_->shownUnits());
    const std::int32_t outerOffset = outer_->isUnchanged() ? options_.outerRadius - options_.radius
                                                           : inchesStored(outer_->shownUnits());
    // Both distances have to be read before this line, because the unchanged case takes them from
    // the old radius.
    if (!radius_->isUnchanged())
        options_.radius = inchesStored(radius_->shownUnits());
    // Example in stored units: radius 100 and innerRadius 70, with the radius changed to 120 and
    // the inner field untouched, give innerOffset 30 and innerRadius 90.
    options_.innerRadius = options_.radius - innerOffset;
    options_.outerRadius = options_.radius + outerOffset;
}

} // namespace orbicle
