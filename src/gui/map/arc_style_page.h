#pragma once

#include "gui/controls/property_page.h"

namespace orbicle {

class ArcObject;
class TColorList;
class TFillList;
class TListSpinEdit;
class TRangeSpinEdit;

/// "Arc Style": arrowheads, band width in hundredths of an inch, arrowhead width in per cent
/// of the band width, fill pattern and colour of an arc.
class TArcStylePage : public TPropertyPage {
    Q_OBJECT
  public:
    enum ControlId {
        kArrowheads = 4080,
        kFill = 4081,
        kWidth = 4082,
        kArrowheadWidth = 4097,
        kColor = 1009
    };

    TArcStylePage(ArcObject& arc, QWidget* parent = nullptr);
    void apply() override;

    TListSpinEdit* arrowheads() const { return arrowheads_; }
    TRangeSpinEdit* width() const { return width_; }
    TRangeSpinEdit* arrowheadWidth() const { return arrowheadWidth_; }
    TFillList* fill() const { return fill_; }
    TColorList* color() const { return color_; }

  private:
    ArcObject& arc_;
    TListSpinEdit* arrowheads_;
    TRangeSpinEdit* width_;
    TRangeSpinEdit* arrowheadWidth_;
    TFillList* fill_;
    TColorList* color_;
};

} // namespace orbicle
