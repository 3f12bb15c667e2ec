#pragma once

#include "core/model/font_descr.h"
#include "gui/controls/property_page.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace orbicle {

class ColorList;

/// The font chooser page: a face list, a size list in points, a colour list, a preview of
/// "AbBbCcXxYyZz" and a line naming the kind of font. It edits the face, size (tenths of a
/// point) and colour of a font; weight and effects are kept.
class FontPage : public PropertyPage {
    Q_OBJECT
  public:
    static constexpr const char* kSizes = "8,9,10,11,12,14,16,18,20,22,24,28,36,48,72";

    /// `target` is written on apply and must outlive the page.
    FontPage(const QString& title, FontDescr& target, QWidget* parent = nullptr);

    /// The font as the page shows it now.
    FontDescr font() const;
    void apply() override;

    QListWidget* faceList() const { return faces_; }
    QListWidget* sizeList() const { return sizes_; }
    QLineEdit* faceEdit() const { return faceEdit_; }
    QLineEdit* sizeEdit() const { return sizeEdit_; }
    ColorList* colorList() const { return colors_; }
    QString fontKindText() const;

  private:
    void showFont(const FontDescr& font);
    void updatePreview();

    FontDescr& target_;
    QLineEdit* faceEdit_;
    QListWidget* faces_;
    QLineEdit* sizeEdit_;
    QListWidget* sizes_;
    ColorList* colors_;
    QLabel* preview_;
    QLabel* kind_;
};

} // namespace orbicle
