/*
 * Sorts a plasmid's text objects into the size text, the title and the rest, skipping markers and
 * arcs by their kind. The first text shaped like "N bp" becomes the size, and the text just before
 * it moves from the others to the title.
 */
#include "core/model/map_text_objects.h"

#include "core/model/plasmid_manager.h"
#include "core/model/text_object.h"

#include <cctype>
#include <string>

namespace orbicle {

namespace {

bool looksLikeSizeText(const std::string& text) {
    const std::size_t space = text.find(' ');
    // Needs at least one digit before the first space and exactly " bp" after it: "4361 bp"
    // passes, while "4361bp", " bp" and "4361 bp x" fail.
    if (space == 0 || space == std::string::npos || text.substr(space) != " bp")
        return false;
    for (std::size_t i = 0; i < space; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

} // namespace

MapTextObjects findMapTexts(const PlasmidManager& plasmid) {
    MapTextObjects found;
    const TextObject* previous = nullptr;
    for (const auto& object : plasmid.objects()) {
        if (object->kind() != ObjectKind::Text)
            continue;
        const auto* text = static_cast<const TextObject*>(object.get());
        if (found.size == nullptr && looksLikeSizeText(text->text.text)) {
            found.size = text;
            if (previous != nullptr) {
                found.title = previous;
                // previous is always the last entry pushed to others, so pop_back removes exactly
                // it.
                found.others.pop_back();
            }
            continue;
        }
        found.others.push_back(text);
        previous = text;
    }
    return found;
}

} // namespace orbicle
