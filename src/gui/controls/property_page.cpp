#include "gui/controls/property_page.h"

namespace orbicle {

TPropertyPage::TPropertyPage(QString title, QWidget* parent)
    : QWidget(parent), title_(std::move(title)) {}

bool TPropertyPage::validate() {
    return true;
}

} // namespace orbicle
