#pragma once

namespace orbicle {

/// What a document tells its views has changed.
enum class DocumentChange {
    None,             ///< no change set yet
    Revert,           ///< the document was read again from its file
    ObjectAdded,      ///< the record names the object added
    ObjectRemoved,    ///< the record names the object taken out
    ObjectChanged,    ///< the record names the object changed and its areas
    SelectionChanged, ///< the record's areas are to be repainted for the new selection
    RepaintObject,    ///< the record names the object to repaint
    TextsMoved,       ///< texts were dragged; the record holds the areas
    EditItem,         ///< an object was edited in place; the record holds it and its areas
    ObjectsDeleted,   ///< the record holds the objects taken out
    DeferBegin,       ///< one view makes a series of changes; the others wait
    DeferEnd,         ///< the series is over; the others catch up
    PageArea,         ///< the page area of the map changed
    PlasmidChanged    ///< anything in the plasmid may have changed
};

} // namespace orbicle
