#pragma once

#include "core/model/font_descr.h"

class QWidget;

namespace orbicle {

class ObjectBase;
class TextMeasurer;

/// The property sheet of one map object: "Edit Text Object" (Text, Font), "Edit Marker Object"
/// (Marker, Font) or "Edit Arc Object" (Arc, Arc Style, Font). The Font page works on a copy of
/// the object's font that becomes its font on OK. On OK the label is re-measured and its box
/// kept in place by its alignment. Any other object: "An Error Occurred while attempting to
/// edit an object" and false. Usable as the plasmid's object editor.
bool editObjectProperties(ObjectBase& object, QWidget* parent);

/// "Edit Font": one "Font" page on `font`; true when confirmed.
bool editFontSheet(FontDescr& font, QWidget* parent);

/// The message shown when an object cannot be edited, with caption "Error!".
void showEditObjectError(QWidget* parent);

} // namespace orbicle
