/*
 * Builds the texts of map labels. collectMarkerLabels groups markers by their site wrapped onto
 * the plasmid and splits automatic marker texts into enzyme names. It counts at how many sites
 * each enzyme occurs and makes one seed per site: names are listed once, and an enzyme found at a
 * single site is shown in bold. joinNames and groupText combine names into one label text.
 * featureKeyOf finds the feature key of a band, first from sequence features at the band's extent
 * and then from a "key: " prefix of its label.
 */
#include "core/map/standard/map_label_source.h"

#include "core/map/map_texts.h"

#include "core/model/arc_object.h"
#include "core/model/feature_keys.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace orbicle {

namespace {

// Copies the characters in [begin, end) and reads each character's style through styleAt.
StyleText slice(const StyleText& text, std::size_t begin, std::size_t end) {
    StyleText part;
    part.text = text.text.substr(begin, end - begin);
    for (std::size_t i = begin; i < end; ++i)
        part.styles += char(text.styleAt(i));
    return part;
}

void append(StyleText& to, const StyleText& part) {
    // First pads or trims the target's styles to its text length, so the appended styles line up
    // with the appended characters.
    to.styles.resize(to.text.size(), char(StyleText::kPlain));
    to.text += part.text;
    for (std::size_t i = 0; i < part.text.size(); ++i)
        to.styles += char(part.styleAt(i));
}

void appendPlain(StyleText& to, std::string_view plain) {
    append(to, StyleText(std::string(plain)));
}

/// The names of a restriction-site label: words split at spaces, where a word in parentheses
/// (a tag such as "(split)") stays with the name before it.
std::vector<StyleText> siteNames(const StyleText& label) {
    // For example, "A (split) B" gives "A (split)" and "B". A parenthesised word with no name
    // before it becomes a name of its own.
    std::vector<StyleText> names;
    const std::string& text = label.text;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ')
            ++end;
        if (end > i) {
            StyleText word = slice(label, i, end);
            if (word.text.front() == '(' && !names.empty()) {
                appendPlain(names.back(), " ");
                append(names.back(), word);
            } else {
                names.push_back(std::move(word));
            }
        }
        i = end;
    }
    return names;
}

StyleText withBold(StyleText text) {
    // Missing styles are padded as plain, then bold is ORed into each one, so italic and other
    // bits are kept.
    text.styles.resize(text.text.size(), char(StyleText::kPlain));
    for (char& style : text.styles)
        style = char(std::uint8_t(style) | StyleText::kBold);
    return text;
}

/// The enzyme a site name is of: the name without a tag such as "(split)".
std::string enzymeOf(const StyleText& name) {
    // When there is no space, find returns npos and the whole name is taken.
    return name.text.substr(0, name.text.find(' '));
}

/// The position a marker's site is drawn at, brought onto the plasmid.
double sitePosition(const MarkerObject& marker, std::int32_t length) {
    // Wraps positions into [0, length): with length 5000, -10 becomes 4990 and 5003 becomes 3. The
    // caller ensures that length is positive.
    std::int64_t p = marker.position % std::int64_t(length);
    if (p < 0)
        p += length;
    return double(p);
}

} // namespace

StyleText joinNames(const std::vector<StyleText>& names) {
    StyleText joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            appendPlain(joined, ", ");
        append(joined, names[i]);
    }
    return joined;
}

StyleText groupText(const std::vector<StyleText>& names) {
    return names.empty() ? StyleText() : groupText(names.front(), names.size());
}

// For example, three names give the first one followed by ", +2"; a count of 0 or 1 adds nothing.
StyleText groupText(const StyleText& first, std::size_t count) {
    StyleText text = first;
    if (count > 1)
        appendPlain(text, formatString(", +%zu", count - 1));
    return text;
}

std::vector<LabelSeed> collectMarkerLabels(const PlasmidManager& plasmid) {
    std::vector<LabelSeed> seeds;
    if (plasmid.length <= 0)
        return seeds;
    // Markers by site, keeping list order among the markers of one site.
    std::map<double, std::vector<const MarkerObject*>> bySite;
    for (const auto& object : plasmid.objects())
        if (object->kind() == ObjectKind::Marker) {
            const auto* marker = static_cast<const MarkerObject*>(object.get());
            bySite[sitePosition(*marker, plasmid.length)].push_back(marker);
        }
    // How many sites each enzyme name is found at.
    std::unordered_map<std::string, int> sitesOfName;
    std::map<const MarkerObject*, std::vector<StyleText>> namesOf;
    // The first pass counts each enzyme once per site, and only from automatic markers, so
    // duplicates within one site do not inflate the count. namesOf keeps the split names for the
    // second pass.
    for (const auto& [site, markers] : bySite) {
        std::vector<std::string> seenHere;
        for (const MarkerObject* marker : markers) {
            if (!marker->automatic)
                continue;
            namesOf[marker] = siteNames(drawableText(*marker));
            for (const StyleText& name : namesOf[marker])
                if (std::find(seenHere.begin(), seenHere.end(), enzymeOf(name)) == seenHere.end()) {
                    seenHere.push_back(enzymeOf(name));
                    ++sitesOfName[enzymeOf(name)];
                }
        }
    }
    const bool numbered = plasmid.options.markerNumberedLabels;
    for (const auto& [site, markers] : bySite) {
        LabelSeed seed;
        seed.position = site;
        seed.font = drawableFont(markers.front()->font);
        for (const MarkerObject* marker : markers) {
            seed.objects.push_back(marker);
            // A manual marker's text is shown whole, without splitting, de-duplication or bold.
            if (!marker->automatic) {
                seed.names.push_back(drawableText(*marker));
                continue;
            }
            for (const StyleText& name : namesOf[marker]) {
                const bool shown =
                    std::any_of(seed.names.begin(), seed.names.end(),
                                [&](const StyleText& n) { return n.text == name.text; });
                if (!shown)
                    seed.names.push_back(sitesOfName[enzymeOf(name)] == 1 ? withBold(name) : name);
            }
        }
        // A site with no names is labelled with its first marker's stored position, not the
        // wrapped one.
        if (seed.names.empty())
            seed.names.emplace_back(formatString("(%ld)", long(markers.front()->position)));
        seed.text = joinNames(seed.names);
        const bool automaticOnly = std::all_of(markers.begin(), markers.end(),
                                               [](const MarkerObject* m) { return m->automatic; });
        // The position is appended only when every marker at the site is automatic.
        if (numbered && automaticOnly)
            appendPlain(seed.text, formatString(" (%ld)", long(markers.front()->position)));
        seeds.push_back(std::move(seed));
    }
    return seeds;
}

LabelSeed bandLabel(const ArcObject& arc, double middle) {
    LabelSeed seed;
    seed.objects.push_back(&arc);
    seed.names.push_back(drawableText(arc));
    seed.text = seed.names.front();
    seed.font = drawableFont(arc.font);
    seed.position = middle;
    seed.band = &arc;
    return seed;
}

std::string_view featureKeyOf(const PlasmidManager& plasmid, const ArcObject& arc) {
    return featureKeyOf(plasmid, arc.position, std::int64_t(arc.position) + arc.length - 1,
                        arc.text.text);
}

std::string_view featureKeyOf(const PlasmidManager& plasmid, std::int64_t first,
                              std::int64_t lastBase, const std::string& label) {
    // A feature must start at first. The first one whose end, moved past the origin by one length
    // when it lies before the start, equals lastBase wins. Otherwise the first feature found
    // starting there is used. For example, with length 5000, a feature from 4900 to 100 ends at
    // 5100, which matches an arc at 4900 of length 201.
    if (plasmid.sequence) {
        std::string_view startOnly;
        for (const Feature& feature : plasmid.sequence->features) {
            if (feature.count < 2 || feature.positions[0] != first)
                continue;
            std::int64_t last = feature.positions[1];
            if (last < feature.positions[0])
                last += plasmid.length;
            if (last == lastBase)
                return feature.keyName();
            if (startOnly.empty())
                startOnly = feature.keyName();
        }
        if (!startOnly.empty())
            return startOnly;
    }
    // Labels made by feature labelling begin with the key and ": ".
    const std::size_t colon = label.find(": ");
    // Compares the label's prefix with each key text until featureKeyText returns an empty one. An
    // empty result means that no key was found.
    if (colon != std::string::npos)
        for (std::int32_t key = 0; !featureKeyText(key).empty(); ++key)
            if (featureKeyText(key) == std::string_view(label).substr(0, colon))
                return featureKeyText(key);
    return {};
}

} // namespace orbicle
