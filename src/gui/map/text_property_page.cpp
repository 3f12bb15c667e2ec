/*
 * Builds the Text page for a text object. It holds a styled text editor loaded with the object's
 * text and font, and three alignment radio buttons with the object's current alignment checked.
 * apply writes the text and the chosen alignment back to the object. button maps control ids to
 * the radio buttons.
 */
#include "gui/map/text_property_page.h"

#include "core/model/text_object.h"
#include "gui/controls/styled_text_edit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orbicle {

TextPropertyPage::TextPropertyPage(TextObject& object, QWidget* parent)
    : PropertyPage(QStringLiteral("Text"), parent), object_(object),
      editor_(new StyledTextEdit(this)), left_(new QRadioButton(QStringLiteral("&Left"))),
      centered_(new QRadioButton(QStringLiteral("&Centered"))),
      right_(new QRadioButton(QStringLiteral("&Right"))) {
    editor_->setObjectName(QString::number(kText));
    editor_->setBaseFont(object.font);
    editor_->setStyleText(object.text);

    auto* textBox = new QGroupBox(QStringLiteral("&Text"), this);
    auto* textLayout = new QVBoxLayout(textBox);
    textLayout->addWidget(editor_);

    auto* alignBox = new QGroupBox(QStringLiteral("&Alignment"), this);
    auto* alignLayout = new QHBoxLayout(alignBox);
    for (QRadioButton* button : {left_, centered_, right_})
        alignLayout->addWidget(button);

    // Any alignment other than left or right shows as Centered, so apply saves such a value as
    // kAlignCenter.
    switch (object.alignment) {
    case kAlignLeft:
        left_->setChecked(true);
        break;
    case kAlignRight:
        right_->setChecked(true);
        break;
    default:
        centered_->setChecked(true);
        break;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox);
    layout->addWidget(alignBox);
    layout->addStretch();
}

QRadioButton* TextPropertyPage::button(int id) const {
    switch (id) {
    case kLeft:
        return left_;
    case kRight:
        return right_;
    default:
        // Every id other than kLeft or kRight returns the Centered button, kCentered included.
        return centered_;
    }
}

void TextPropertyPage::apply() {
    object_.text = editor_->styleText();
    // Left is checked first, then Right; anything else is saved as centred.
    object_.alignment = left_->isChecked()    ? kAlignLeft
                        : right_->isChecked() ? kAlignRight
                                              : kAlignCenter;
}

} // namespace orbicle
