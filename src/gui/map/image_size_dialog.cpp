/*
 * Asks for an export width and height in pixels, within the given range and starting at the
 * range's start size. OK is refused while either field is out of range. Only a checked OK fills
 * chosen_ and closes the dialog, so size() holds the start size until then.
 */
#include "gui/map/image_size_dialog.h"

#include "gui/app/command_ids.h"
#include "gui/app/help_window.h"
#include "gui/controls/number_edit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace orbicle {

ImageSizeDialog::ImageSizeDialog(QWidget* parent, const Range& range)
    : QDialog(parent), width_(new NumberEdit(range.minWidth, range.maxWidth, this)),
      height_(new NumberEdit(range.minHeight, range.maxHeight, this)), chosen_(range.start) {
    setWindowTitle(QStringLiteral("Select Image Size"));
    width_->setObjectName(QString::number(kWidth));
    height_->setObjectName(QString::number(kHeight));
    width_->setNumber(chosen_.width);
    height_->setNumber(chosen_.height);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Width:"), width_);
    form->addRow(QStringLiteral("&Height:"), height_);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ImageSizeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Help opens the export-graphic help topic, not a topic of its own.
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { HelpWindow::showContext(kCmExportGraphic); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    width_->setFocus();
    width_->selectAll();
}

void ImageSizeDialog::accept() {
    // Returning without QDialog::accept keeps the dialog open while a value is out of range.
    if (!width_->checkRange() || !height_->checkRange())
        return;
    long width = 0;
    long height = 0;
    width_->number(width);
    height_->number(height);
    // Both values passed checkRange against 32-bit bounds, so the casts keep them whole.
    chosen_.width = std::int32_t(width);
    chosen_.height = std::int32_t(height);
    QDialog::accept();
}

} // namespace orbicle
