/*
 * Builds the Marker page: a base-pair field limited to the owning plasmid, an override check box
 * and a styled label editor, all loaded from the marker. While the marker is automatic, the field
 * stays disabled and tied to the stored position until the override is checked. apply writes the
 * number back only for a non-automatic marker or a checked override, and doing so clears the
 * automatic flag. The protected constructor lets a subclass set its own title and add controls
 * through pageLayout.
 */
#include "gui/map/marker_property_page.h"

#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"
#include "gui/controls/number_edit.h"
#include "gui/controls/styled_text_edit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace orbicle {

MarkerPropertyPage::MarkerPropertyPage(MarkerObject& marker, QWidget* parent)
    : MarkerPropertyPage(QStringLiteral("Marker"), marker, parent) {}

MarkerPropertyPage::MarkerPropertyPage(const QString& title, MarkerObject& marker, QWidget* parent)
    : PropertyPage(title, parent), marker_(marker), basePair_(new NumberEdit(0, 0)),
      override_(new QCheckBox(QStringLiteral("&Automatic Base Override"))),
      editor_(new StyledTextEdit), layout_(new QVBoxLayout(this)) {
    const long length = plasmidLength();
    // A plasmid of length 100 allows 0 to 99. A marker with an owner of length 0 gets -1 as its
    // upper bound. A marker with no owner is bounded by kUnboundedBasePair.
    basePair_->setRange(0, length > 0 ? length - 1 : (marker.owner ? -1 : kUnboundedBasePair));
    basePair_->setObjectName(QString::number(kBasePair));
    override_->setObjectName(QString::number(kOverride));
    editor_->setObjectName(QString::number(kLabel));
    basePair_->setNumber(marker.position);
    editor_->setBaseFont(marker.font);
    editor_->setStyleText(marker.text);

    // A site marker's base pair is the enzyme's; only the override frees it.
    basePair_->setEnabled(!marker.automatic);
    override_->setEnabled(marker.automatic);
    connect(override_, &QCheckBox::toggled, this, &MarkerPropertyPage::overrideToggled);

    auto* baseBox = new QGroupBox(QStringLiteral("&Base Pair"), this);
    auto* baseLayout = new QVBoxLayout(baseBox);
    baseLayout->addWidget(basePair_);
    baseLayout->addWidget(override_);
    auto* labelBox = new QGroupBox(QStringLiteral("&Label"), this);
    auto* labelLayout = new QVBoxLayout(labelBox);
    labelLayout->addWidget(editor_);
    layout_->addWidget(baseBox);
    layout_->addWidget(labelBox);
    layout_->addStretch();
}

long MarkerPropertyPage::plasmidLength() const {
    return marker_.owner != nullptr ? long(marker_.owner->length) : 0;
}

void MarkerPropertyPage::overrideToggled(bool checked) {
    // Unchecking discards any typed number and restores the marker's stored position.
    if (!checked)
        basePair_->setNumber(marker_.position);
    basePair_->setEnabled(checked);
}

bool MarkerPropertyPage::validate() {
    return basePair_->checkRange();
}

void MarkerPropertyPage::apply() {
    long value = 0;
    // If the number cannot be read, the position and the automatic flag are kept and only the
    // label below is written.
    if ((!marker_.automatic || override_->isChecked()) && basePair_->number(value)) {
        marker_.position = std::int32_t(value);
        marker_.automatic = false;
    }
    marker_.text = editor_->styleText();
}

} // namespace orbicle
