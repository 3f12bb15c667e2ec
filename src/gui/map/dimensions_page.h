#pragma once

#include "core/model/plasmid_options.h"
#include "gui/controls/property_page.h"

namespace orbicle {

class RangeSpinEdit;

/// "Dimensions": the plasmid radius and the distances of the inner and outer label radii from
/// it, all in inches. The radius is written first; the inner and outer radii follow it at the
/// distances shown, so changing the radius keeps those distances.
class DimensionsPage : public PropertyPage {
    Q_OBJECT
  public:
    enum ControlId { kRadius = 813, kInnerRadius = 814, kOuterRadius = 815 };

    DimensionsPage(PlasmidOptions& options, QWidget* parent = nullptr);
    void apply() override;

    RangeSpinEdit* radius() const { return radius_; }
    RangeSpinEdit* innerRadius() const { return inner_; }
    RangeSpinEdit* outerRadius() const { return outer_; }

  private:
    PlasmidOptions& options_;
    RangeSpinEdit* radius_;
    RangeSpinEdit* inner_;
    RangeSpinEdit* outer_;
};

} // namespace orbicle
