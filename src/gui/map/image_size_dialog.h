#pragma once

#include "core/export/export_image_size.h"

#include <QDialog>

namespace orbicle {

class NumberEdit;

/// "Select Image Size": the width and height in pixels of an exported bitmap. Both start at
/// the default size every time; the range of each is checked on OK. The bitmaps of the
/// classic formats keep their small range; pictures (PNG, SVG, PDF) are asked with a range
/// of their own.
class ImageSizeDialog : public QDialog {
    Q_OBJECT
  public:
    enum ControlId { kWidth = 812, kHeight = 813 };

    /// The range and starting size of a picture: any size a printer or a poster needs.
    struct Range {
        std::int32_t minWidth = ExportImageSize::kMinWidth;
        std::int32_t maxWidth = ExportImageSize::kMaxWidth;
        std::int32_t minHeight = ExportImageSize::kMinHeight;
        std::int32_t maxHeight = ExportImageSize::kMaxHeight;
        ExportImageSize start;
    };
    static Range pictureRange() { return {100, 20000, 100, 20000, {1200, 1200}}; }

    explicit ImageSizeDialog(QWidget* parent = nullptr) : ImageSizeDialog(parent, Range{}) {}
    ImageSizeDialog(QWidget* parent, const Range& range);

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
