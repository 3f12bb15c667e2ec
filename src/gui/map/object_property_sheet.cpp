/*
 * Opens property sheets for map objects and bare fonts. editObjectProperties picks pages by the
 * object's kind and adds a Font page bound to a local copy of the font. Only when the sheet is
 * accepted does it copy the font back and re-anchor the label. editFontSheet uses the same
 * copy-then-commit order for a single font.
 */
#include "gui/map/object_property_sheet.h"

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "gui/app/user_prompts.h"
#include "gui/controls/font_page.h"
#include "gui/controls/property_sheet.h"
#include "gui/map/arc_property_page.h"
#include "gui/map/arc_style_page.h"
#include "gui/map/map_painting.h"
#include "gui/map/marker_property_page.h"
#include "gui/map/text_property_page.h"

namespace orbicle {

void showEditObjectError(QWidget* parent) {
    UserPrompts::current().message(
        parent, QStringLiteral("An Error Occurred while attempting to edit an object"),
        QStringLiteral("Error!"), UserPrompts::Icon::Warning);
}

bool editObjectProperties(ObjectBase& object, QWidget* parent) {
    // Every editable kind must be a TextObject, because the font and re-anchoring below use its
    // fields. Anything else fails before a sheet is built.
    auto* text = dynamic_cast<TextObject*>(&object);
    if (text == nullptr) {
        showEditObjectError(parent);
        return false;
    }
    FontDescr font = text->font;
    QString title;
    PropertySheet sheet(QString(), parent);
    switch (object.kind()) {
    case ObjectKind::Text:
        title = QStringLiteral("Edit Text Object");
        sheet.addPage(new TextPropertyPage(*text));
        break;
    case ObjectKind::Marker:
        title = QStringLiteral("Edit Marker Object");
        sheet.addPage(new MarkerPropertyPage(static_cast<MarkerObject&>(object)));
        break;
    case ObjectKind::Arc:
        title = QStringLiteral("Edit Arc Object");
        sheet.addPage(new ArcPropertyPage(static_cast<ArcObject&>(object)));
        sheet.addPage(new ArcStylePage(static_cast<ArcObject&>(object)));
        break;
    default:
        showEditObjectError(parent);
        return false;
    }
    sheet.setWindowTitle(title);
    // The Font page edits the copy, so a cancelled sheet leaves text->font unchanged.
    sheet.addPage(new FontPage(QStringLiteral("Font"), font));
    if (!sheet.run())
        return false;
    text->font = font;
    // The label is re-measured with the owner's measurer, or with the screen measurer for an
    // object without an owner.
    text->reanchorBounds(object.owner != nullptr ? object.owner->measurer() : screenMeasurer());
    return true;
}

bool editFontSheet(FontDescr& font, QWidget* parent) {
    FontDescr edited = font;
    PropertySheet sheet(QStringLiteral("Edit Font"), parent);
    sheet.addPage(new FontPage(QStringLiteral("Font"), edited));
    if (!sheet.run())
        return false;
    font = edited;
    return true;
}

} // namespace orbicle
