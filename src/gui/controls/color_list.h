#pragma once

#include "core/model/geometry_types.h"

#include <QComboBox>
#include <array>

namespace orbicle {

/// A drop-down of the 16 basic colours. A colour not in the list leaves no item selected, and
/// `color()` then gives back the colour last set, so an untouched list changes nothing.
class ColorList : public QComboBox {
    Q_OBJECT
  public:
    static const std::array<ColorRef, 16>& basicColors();

    explicit ColorList(QWidget* parent = nullptr);

    void setColor(ColorRef color);
    ColorRef color() const;

  private:
    ColorRef initial_ = kBlack;
};

} // namespace orbicle
