#pragma once

#include <QDialog>

class QButtonGroup;
class QRadioButton;
class QSpinBox;

namespace orbicle {

/// "Change Display Zoom": six preset zooms and a custom value from 50 % to 500 %.
class ZoomDialog : public QDialog {
    Q_OBJECT
  public:
    enum ControlId {
        kPreset100 = 1101,
        kPreset150 = 1102,
        kPreset200 = 1103,
        kPreset250 = 1104,
        kPreset300 = 1105,
        kPreset400 = 1106,
        kCustom = 1107,
        kCustomField = 812
    };
    static constexpr int kMinZoom = 50;
    static constexpr int kMaxZoom = 500;

    explicit ZoomDialog(int currentZoom, QWidget* parent = nullptr);

    /// The chosen zoom: the checked preset's value, or the custom field's.
    int zoom() const;

    QRadioButton* button(int controlId) const;
    QSpinBox* customField() const { return field_; }

  private:
    void updateFieldState();

    QButtonGroup* group_;
    QSpinBox* field_;
};

} // namespace orbicle
