#pragma once

#include "gui/map/marker_property_page.h"

namespace orbicle {

class ArcObject;

/// "Arc": as the marker page without the override box, plus the length (1 to L).
class TArcPropertyPage : public TMarkerPropertyPage {
    Q_OBJECT
  public:
    enum ArcControlId { kLength = 4096 };

    TArcPropertyPage(ArcObject& arc, QWidget* parent = nullptr);
    bool validate() override;
    void apply() override;

    TNumberEdit* lengthField() const { return length_; }

  private:
    ArcObject& arc_;
    TNumberEdit* length_;
};

} // namespace orbicle
