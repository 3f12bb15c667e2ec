/*
 * Keeps a page's tab title; by default every page passes validation.
 */
#include "gui/controls/property_page.h"

namespace orbicle {

PropertyPage::PropertyPage(QString title, QWidget* parent)
    : QWidget(parent), title_(std::move(title)) {}

bool PropertyPage::validate() {
    return true;
}

} // namespace orbicle
