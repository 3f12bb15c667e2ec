#pragma once

#include "core/model/plasmid_options.h"
#include "gui/controls/property_page.h"

#include <vector>

class QCheckBox;
class QFormLayout;

namespace orbicle {

class ColorList;
class RangeSpinEdit;

/// A page of plasmid options made of line thickness fields (0.0 to 2.5 points in steps of
/// 0.1), colour lists and check boxes, each bound to one field of the options. Each control
/// is named by its control id.
class PlasmidOptionsPage : public PropertyPage {
    Q_OBJECT
  public:
    PlasmidOptionsPage(const QString& title, PlasmidOptions& options, QWidget* parent = nullptr);

    void addThickness(int id, const QString& label, std::int32_t PlasmidOptions::*field);
    void addColor(int id, const QString& label, ColorRef PlasmidOptions::*field);
    void addCheck(int id, const QString& label, bool PlasmidOptions::*field);
    void apply() override;

  private:
    template <typename Control, typename Field> struct Binding {
        Control* control;
        Field PlasmidOptions::*field;
    };
    PlasmidOptions& options_;
    QFormLayout* form_;
    std::vector<Binding<RangeSpinEdit, std::int32_t>> thicknesses_;
    std::vector<Binding<ColorList, ColorRef>> colors_;
    std::vector<Binding<QCheckBox, bool>> checks_;
};

} // namespace orbicle
