#pragma once

#include <QComboBox>

namespace orbicle {

/// A drop-down of the seven arc fill patterns, each shown as a framed sample: pattern 0 solid
/// black, 1 to 6 the hatches. An index outside the list shows no selection, and `fill()` then
/// gives back the index last set.
class FillList : public QComboBox {
    Q_OBJECT
  public:
    static constexpr int kPatternCount = 7;
    /// The brush that shows a pattern (black lines or solid black).
    static QBrush patternBrush(int pattern);

    explicit FillList(QWidget* parent = nullptr);

    void setFill(int pattern);
    int fill() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int initial_ = 0;
};

} // namespace orbicle
