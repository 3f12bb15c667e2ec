#pragma once

#include "core/export/export_image_size.h"

#include <QDialog>

namespace orbicle {

class TNumberEdit;

/// "Select Image Size": the width and height in pixels of an exported bitmap. Both start at
/// the default size every time; the range of each is checked on OK.
class TImageSizeDlg : public QDialog {
    Q_OBJECT
  public:
    enum ControlId { kWidth = 812, kHeight = 813 };

    explicit TImageSizeDlg(QWidget* parent = nullptr);

    /// The size chosen; valid after the dialog was accepted.
    ExportImageSize size() const { return chosen_; }
    void accept() override;

    TNumberEdit* widthEdit() const { return width_; }
    TNumberEdit* heightEdit() const { return height_; }

  private:
    TNumberEdit* width_;
    TNumberEdit* height_;
    ExportImageSize chosen_;
};

} // namespace orbicle
