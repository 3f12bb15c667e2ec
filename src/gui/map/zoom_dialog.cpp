/*
 * Builds a zoom picker whose QButtonGroup ties each radio button to a ControlId, so the checked id
 * alone decides the result. The constructor lays out six preset radios, a Custom radio and a spin
 * box. It checks the preset equal to the current zoom, or Custom when none matches, and enables
 * the spin box only while Custom is checked. zoom() maps the checked id back through the same
 * preset table and falls back to the spin box value.
 */
#include "gui/map/zoom_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

namespace orbicle {

namespace {

// Pairs a button-group id with the zoom percent that the button stands for; both the constructor
// and zoom() look presets up through this table.
struct Preset {
    int id;
    int zoom;
};

constexpr std::array<Preset, 6> kPresets = {{{ZoomDialog::kPreset100, 100},
                                             {ZoomDialog::kPreset150, 150},
                                             {ZoomDialog::kPreset200, 200},
                                             {ZoomDialog::kPreset250, 250},
                                             {ZoomDialog::kPreset300, 300},
                                             {ZoomDialog::kPreset400, 400}}};

} // namespace

ZoomDialog::ZoomDialog(int currentZoom, QWidget* parent)
    : QDialog(parent), group_(new QButtonGroup(this)), field_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Change Display Zoom"));
    auto* box = new QGroupBox(QStringLiteral("Zoom"), this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const Preset& preset : kPresets) {
        auto* radio = new QRadioButton(QStringLiteral("%1%").arg(preset.zoom), box);
        group_->addButton(radio, preset.id);
        // row % 3 and row / 3 fill the grid by column: 100, 150 and 200 go down column 0, and 250,
        // 300 and 400 go down column 1. Custom then takes row 3.
        grid->addWidget(radio, row % 3, row / 3);
        ++row;
    }
    auto* custom = new QRadioButton(QStringLiteral("&Custom"), box);
    group_->addButton(custom, kCustom);
    grid->addWidget(custom, 3, 0);
    field_->setRange(kMinZoom, kMaxZoom);
    field_->setSingleStep(10);
    field_->setSuffix(QStringLiteral("%"));
    // An out-of-range zoom such as 20 starts the field at 100 instead of clamping. The Custom
    // radio is still checked, because 20 matches no preset.
    field_->setValue(currentZoom < kMinZoom || currentZoom > kMaxZoom ? 100 : currentZoom);
    grid->addWidget(field_, 3, 1);

    bool matched = false;
    for (const Preset& preset : kPresets)
        if (preset.zoom == currentZoom) {
            group_->button(preset.id)->setChecked(true);
            matched = true;
        }
    if (!matched)
        custom->setChecked(true);
    // Run once by hand, because the setChecked calls above happen before the toggle handler is
    // connected.
    updateFieldState();
    connect(group_, &QButtonGroup::idToggled, this, [this] { updateFieldState(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
}

QRadioButton* ZoomDialog::button(int controlId) const {
    return qobject_cast<QRadioButton*>(group_->button(controlId));
}

void ZoomDialog::updateFieldState() {
    // The field is disabled whenever a preset is checked, which matches zoom() ignoring the field
    // in that case.
    field_->setEnabled(group_->checkedId() == kCustom);
}

int ZoomDialog::zoom() const {
    const int checked = group_->checkedId();
    for (const Preset& preset : kPresets)
        if (preset.id == checked)
            return preset.zoom;
    // Reached when Custom is checked. The spin box range keeps the value within
    // kMinZoom..kMaxZoom.
    return field_->value();
}

} // namespace orbicle
