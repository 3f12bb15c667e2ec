#include "core/model/feature.h"

#include "core/import/genbank_tables.h"

namespace orbicle {

std::string Feature::Name() const {
    std::string name(FeatureKeyText(key));
    name += ": ";
    if (!product.empty())
        name += product;
    else if (!standardName.empty())
        name += standardName;
    else if (!note.empty())
        name += note;
    else
        name += "Unnamed Feature";
    return name;
}

std::string Feature::shortName() const {
    if (!product.empty())
        return product;
    if (!standardName.empty())
        return standardName;
    if (!note.empty())
        return note;
    return std::string(FeatureKeyText(key));
}

bool Feature::IsValid() const {
    return !product.empty() || !standardName.empty() || !locationText.empty() || !note.empty() ||
           count != 0;
}

} // namespace orbicle
