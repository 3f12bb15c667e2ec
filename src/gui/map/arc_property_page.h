#pragma once

#include "gui/map/marker_property_page.h"

namespace orbicle {

class ArcObject;

/// "Arc": as the marker page without the override box, plus the length (1 to L).
class ArcPropertyPage : public MarkerPropertyPage {
    Q_OBJECT
  public:
    enum ArcControlId { kLength = 4096 };

    ArcPropertyPage(ArcObject& arc, QWidget* parent = nullptr);
    bool validate() override;
    void apply() override;

    NumberEdit* lengthField() const { return length_; }

  private:
    ArcObject& arc_;
    NumberEdit* length_;
};

} // namespace orbicle
