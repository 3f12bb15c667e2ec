#pragma once

#include "gui/controls/property_page.h"

class QRadioButton;

namespace orbicle {

class TextObject;
class StyledTextEdit;

/// "Text": the styled text of a text object and its alignment (Left, Centered, Right).
class TextPropertyPage : public PropertyPage {
    Q_OBJECT
  public:
    enum ControlId { kLeft = 4071, kCentered = 4072, kRight = 4073, kText = 4091 };

    TextPropertyPage(TextObject& object, QWidget* parent = nullptr);
    void apply() override;

    StyledTextEdit* editor() const { return editor_; }
    QRadioButton* button(int id) const;

  private:
    TextObject& object_;
    StyledTextEdit* editor_;
    QRadioButton* left_;
    QRadioButton* centered_;
    QRadioButton* right_;
};

} // namespace orbicle
