/*
 * An options page whose rows are added after construction. Each add call creates a control named
 * by its id and loads it through a pointer to a member of the options. It then adds a form row and
 * records the control and member as a binding. apply walks the three binding lists and writes each
 * control's value back to its member.
 */
#include "gui/map/plasmid_options_page.h"

#include "gui/controls/color_list.h"
#include "gui/controls/range_spin_edit.h"
#include "gui/map/option_units.h"

#include <QCheckBox>
#include <QFormLayout>

namespace orbicle {

PlasmidOptionsPage::PlasmidOptionsPage(const QString& title, PlasmidOptions& options,
                                       QWidget* parent)
    : PropertyPage(title, parent), options_(options), form_(new QFormLayout(this)) {}

void PlasmidOptionsPage::addThickness(int id, const QString& label,
                                      std::int32_t PlasmidOptions::*field) {
    // Stored widths are in 1/20 point, so a width of 10 shows as 0.5 in this 0 to 2.5 point field.
    auto* spin = new RangeSpinEdit(0.0, 2.5, 0.1, QStringLiteral(".1 pts"), this);
    spin->setObjectName(QString::number(id));
    spin->setValue(thicknessShown(options_.*field));
    form_->addRow(label, spin);
    thicknesses_.push_back({spin, field});
}

void PlasmidOptionsPage::addColor(int id, const QString& label, ColorRef PlasmidOptions::*field) {
    auto* list = new ColorList(this);
    list->setObjectName(QString::number(id));
    list->setColor(options_.*field);
    form_->addRow(label, list);
    colors_.push_back({list, field});
}

void PlasmidOptionsPage::addCheck(int id, const QString& label, bool PlasmidOptions::*field) {
    auto* box = new QCheckBox(label, this);
    box->setObjectName(QString::number(id));
    box->setChecked(options_.*field);
    form_->addRow(box);
    checks_.push_back({box, field});
}

void PlasmidOptionsPage::apply() {
    for (const auto& binding : thicknesses_)
        if (!binding.control->isUnchanged())
            options_.*binding.field = thicknessStored(binding.control->shownUnits());
    // Colours and check boxes are always written back, whether changed or not.
    for (const auto& binding : colors_)
        options_.*binding.field = binding.control->color();
    for (const auto& binding : checks_)
        options_.*binding.field = binding.control->isChecked();
}

} // namespace orbicle
