#pragma once

#include "gui/controls/property_page.h"

namespace orbicle {

class ArcObject;
class ColorList;
class FillList;
class ListSpinEdit;
class RangeSpinEdit;

/// "Arc Style": arrowheads, band width in hundredths of an inch, arrowhead width in per cent
/// of the band width, fill pattern and colour of an arc.
class ArcStylePage : public PropertyPage {
    Q_OBJECT
  public:
    enum ControlId {
        kArrowheads = 4080,
        kFill = 4081,
        kWidth = 4082,
        kArrowheadWidth = 4097,
        kColor = 1009
    };

    ArcStylePage(ArcObject& arc, QWidget* parent = nullptr);
    void apply() override;

    ListSpinEdit* arrowheads() const { return arrowheads_; }
    RangeSpinEdit* width() const { return width_; }
    RangeSpinEdit* arrowheadWidth() const { return arrowheadWidth_; }
    FillList* fill() const { return fill_; }
    ColorList* color() const { return color_; }

  private:
    ArcObject& arc_;
    ListSpinEdit* arrowheads_;
    RangeSpinEdit* width_;
    RangeSpinEdit* arrowheadWidth_;
    FillList* fill_;
    ColorList* color_;
};

} // namespace orbicle
