/*
 * Builds the arc's property page on the marker page, hides its override box and puts a length
 * field under its first control. validate needs both the marker fields and the length range to
 * pass. apply writes the marker fields first and then the length.
 */
#include "gui/map/arc_property_page.h"

#include "core/model/arc_object.h"
#include "gui/controls/number_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace orbicle {

ArcPropertyPage::ArcPropertyPage(ArcObject& arc, QWidget* parent)
    : MarkerPropertyPage(QStringLiteral("Arc"), arc, parent), arc_(arc),
      length_(new NumberEdit(1, 1)) {
    overrideBox()->hide();
    const long length = plasmidLength();
    // The upper bound is the plasmid length; with no length, it is 0 for an arc with an owner and
    // unbounded otherwise.
    length_->setRange(1, length > 0 ? length : (arc.owner ? 0 : kUnboundedBasePair));
    length_->setObjectName(QString::number(kLength));
    length_->setNumber(arc.length);
    auto* box = new QGroupBox(QStringLiteral("&Length"), this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(length_);
    pageLayout()->insertWidget(1, box);
}

bool ArcPropertyPage::validate() {
    return MarkerPropertyPage::validate() && length_->checkRange();
}

void ArcPropertyPage::apply() {
    MarkerPropertyPage::apply();
    long value = 0;
    // A field without a number leaves the length as it was.
    if (length_->number(value))
        arc_.length = std::int32_t(value);
}

} // namespace orbicle
