#pragma once

#include "core/model/global_options.h"
#include "gui/controls/property_page.h"

class QCheckBox;

namespace orbicle {

/// "Options": the "&Geometric Arcs" switch in the "Arc Drawing &Options" group.
class GlobalOptionsPage : public PropertyPage {
    Q_OBJECT
  public:
    enum ControlId { kGeometricArcs = 1101 };

    GlobalOptionsPage(GlobalOptions& options, QWidget* parent = nullptr);
    void apply() override;

    QCheckBox* geometricArcs() const { return geometricArcs_; }

  private:
    GlobalOptions& options_;
    QCheckBox* geometricArcs_;
};

} // namespace orbicle
