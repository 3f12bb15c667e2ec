#pragma once

#include "core/model/plasmid_options.h"
#include "gui/controls/property_page.h"

namespace orbicle {

class TRangeSpinEdit;

/// "Dimensions": the plasmid radius and the distances of the inner and outer label radii from
/// it, all in inches. The radius is written first; the inner and outer radii follow it at the
/// distances shown, so changing the radius keeps those distances.
class TDimensionsPage : public TPropertyPage {
    Q_OBJECT
  public:
    enum ControlId { kRadius = 813, kInnerRadius = 814, kOuterRadius = 815 };

    TDimensionsPage(PlasmidOptions& options, QWidget* parent = nullptr);
    void apply() override;

    TRangeSpinEdit* radius() const { return radius_; }
    TRangeSpinEdit* innerRadius() const { return inner_; }
    TRangeSpinEdit* outerRadius() const { return outer_; }

  private:
    PlasmidOptions& options_;
    TRangeSpinEdit* radius_;
    TRangeSpinEdit* inner_;
    TRangeSpinEdit* outer_;
};

} // namespace orbicle
