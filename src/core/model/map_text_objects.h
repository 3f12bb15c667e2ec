#pragma once

#include <vector>

namespace orbicle {

class PlasmidManager;
class TextObject;

/// The plain texts of a map: the size text ("N bp"), the title (the text object just before
/// it in the list, as the plasmid makes them) and the user's other texts.
struct MapTextObjects {
    const TextObject* title = nullptr;
    const TextObject* size = nullptr;
    std::vector<const TextObject*> others;
};

MapTextObjects findMapTexts(const PlasmidManager& plasmid);

} // namespace orbicle
