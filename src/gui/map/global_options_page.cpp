/*
 * Shows the global geometric-arcs switch in a group box and copies its state back on apply; the
 * stretch keeps the group at the top of the page.
 */
#include "gui/map/global_options_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace orbicle {

GlobalOptionsPage::GlobalOptionsPage(GlobalOptions& options, QWidget* parent)
    : PropertyPage(QStringLiteral("Options"), parent), options_(options),
      geometricArcs_(new QCheckBox(QStringLiteral("&Geometric Arcs"))) {
    geometricArcs_->setObjectName(QString::number(kGeometricArcs));
    geometricArcs_->setChecked(options.geometricArcs);
    auto* group = new QGroupBox(QStringLiteral("Arc Drawing &Options"), this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(geometricArcs_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

void GlobalOptionsPage::apply() {
    // The switch is written whether or not it changed.
    options_.geometricArcs = geometricArcs_->isChecked();
}

} // namespace orbicle
