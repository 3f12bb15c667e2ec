#pragma once

#include "gui/controls/property_page.h"

class QCheckBox;
class QGroupBox;
class QVBoxLayout;

namespace orbicle {

class MarkerObject;
class NumberEdit;
class StyledTextEdit;

/// "Marker": the base pair (0 to L - 1) and the label of a marker. A marker made by site
/// labelling keeps its base pair unless "&Automatic Base Override" is checked; writing a new
/// base pair makes it an ordinary marker.
class MarkerPropertyPage : public PropertyPage {
    Q_OBJECT
  public:
    enum ControlId { kLabel = 4091, kBasePair = 4094, kOverride = 4095 };
    /// The upper bound of base pair fields when the object belongs to no plasmid.
    static constexpr long kUnboundedBasePair = 2147483645L;

    MarkerPropertyPage(MarkerObject& marker, QWidget* parent = nullptr);
    bool validate() override;
    void apply() override;

    NumberEdit* basePair() const { return basePair_; }
    QCheckBox* overrideBox() const { return override_; }
    StyledTextEdit* editor() const { return editor_; }

  protected:
    MarkerPropertyPage(const QString& title, MarkerObject& marker, QWidget* parent);
    /// The plasmid's length, or none when the marker belongs to no plasmid.
    long plasmidLength() const;
    QVBoxLayout* pageLayout() const { return layout_; }

  private:
    void overrideToggled(bool checked);

    MarkerObject& marker_;
    NumberEdit* basePair_;
    QCheckBox* override_;
    StyledTextEdit* editor_;
    QVBoxLayout* layout_;
};

} // namespace orbicle
