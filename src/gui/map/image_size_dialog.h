#pragma once

#include "core/export/export_image_size.h"

#include <QDialog>

namespace orbicle {

class NumberEdit;

/// "Select Image Size": the width and height in pixels of an exported bitmap. Both start at
/// the default size every time; the range of each is checked on OK.
class ImageSizeDialog : public QDialog {
    Q_OBJECT
  public:
    enum ControlId { kWidth = 812, kHeight = 813 };

    explicit ImageSizeDialog(QWidget* parent = nullptr);

    /// The size chosen; valid after the dialog was accepted.
    ExportImageSize size() const { return chosen_; }
    void accept() override;

    NumberEdit* widthEdit() const { return width_; }
    NumberEdit* heightEdit() const { return height_; }

  private:
    NumberEdit* width_;
    NumberEdit* height_;
    ExportImageSize chosen_;
};

} // namespace orbicle
