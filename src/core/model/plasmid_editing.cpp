// The operations that change a plasmid's sequence or topology and keep its map objects and
// features in step with the new numbering.
#include "core/model/arc_object.h"
#include "core/model/feature_editing.h"
#include "core/model/label_tag.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <limits>

namespace orbicle {

namespace {

/// What becomes of one map object during an edit.
struct ObjectOutcome {
    bool removed = false;
    std::unique_ptr<ObjectBase> piece; ///< the second half of a cut arc
};

std::unique_ptr<ArcObject> arcPiece(const ArcObject& arc, std::int32_t position,
                                    std::int32_t length) {
    auto piece = std::make_unique<ArcObject>(arc);
    piece->position = position;
    piece->length = length;
    return piece;
}

bool sequenceMatchesLength(const PlasmidManager& plasmid) {
    return !plasmid.sequence || plasmid.sequence->length() == plasmid.length;
}

bool canDelete(const PlasmidManager& plasmid, std::int32_t from, std::int32_t to) {
    return plasmid.length > 0 && sequenceMatchesLength(plasmid) && 0 <= from && from <= to &&
           to < plasmid.length;
}

/// Whether `count` characters of `text` (or blanks) fit before base `at` of a plasmid of
/// `length` bases.
bool canInsert(std::int32_t length, std::int32_t at, std::optional<std::string_view> text,
               std::int32_t count) {
    if (at < 0 || at > length || count < 0)
        return false;
    if (count > std::numeric_limits<std::int32_t>::max() - length)
        return false;
    return !text || text->size() >= static_cast<std::size_t>(count);
}

// --- deletion of from..to (n bases) ---

// A site marker's cut lies in 0 .. length-1 of a circle, so the cut of a site across the
// origin stands before the site. Edits move the cut with its site by its offset from it,
// taken the short way round a circle.

std::int64_t cutOffsetFromSite(const MarkerObject& marker, std::int32_t length, bool linear) {
    std::int64_t offset = std::int64_t(marker.position) - marker.sitePosition;
    if (linear || length <= 0)
        return offset;
    offset %= length;
    if (offset > length / 2)
        offset -= length;
    else if (offset < -(length / 2))
        offset += length;
    return offset;
}

std::int32_t cutOnMolecule(std::int64_t cut, std::int32_t length, bool linear) {
    if (linear || length <= 0)
        return static_cast<std::int32_t>(cut);
    const std::int64_t inRange = cut % length;
    return static_cast<std::int32_t>(inRange < 0 ? inRange + length : inRange);
}

/// Whether a site runs across the origin of a circle (and so also covers bases 0 ..
/// siteEnd - length).
bool siteWraps(const MarkerObject& marker, std::int32_t length, bool linear) {
    return !linear && std::int64_t(marker.sitePosition) + marker.siteLength > length;
}

ObjectOutcome deleteFromMarker(MarkerObject& marker, std::int32_t from, std::int32_t to,
                               std::int32_t oldLength, bool linear) {
    const std::int32_t n = to - from + 1;
    if (!marker.automatic) {
        const std::int32_t p = marker.position;
        if (from <= p && p <= to)
            return {true, nullptr};
        if (p > to)
            marker.position -= n;
        return {};
    }
    const std::int32_t s = marker.sitePosition;
    const std::int64_t siteEnd = std::int64_t(s) + marker.siteLength - 1;
    if ((s <= to && siteEnd >= from) ||
        (siteWraps(marker, oldLength, linear) && siteEnd - oldLength >= from))
        return {true, nullptr};
    if (s > to) {
        const std::int64_t offset = cutOffsetFromSite(marker, oldLength, linear);
        marker.sitePosition -= n;
        marker.position = cutOnMolecule(marker.sitePosition + offset, oldLength - n, linear);
    }
    return {};
}

ObjectOutcome deleteFromArc(ArcObject& arc, std::int32_t from, std::int32_t to) {
    const std::int32_t n = to - from + 1;
    const std::int32_t s = arc.position;
    const std::int32_t e = arc.lastBase();
    const auto deleted = [&](std::int32_t v) { return from <= v && v <= to; };
    if (deleted(s) && deleted(e))
        return {true, nullptr};
    if (s > to && e > to) {
        arc.position -= n;
    } else if (s < from && e > to) {
        appendLabelTag(arc.text, kFragmentTag);
        arc.length = from - s;
        return {false, arcPiece(arc, from, e - to)};
    } else if (s < from && deleted(e)) {
        arc.length = from - s;
        appendLabelTag(arc.text, kFragmentTag);
    } else if (deleted(s) && e > to) {
        arc.position = from;
        arc.length = e - n - from + 1;
        appendLabelTag(arc.text, kFragmentTag);
    }
    return {};
}

// --- insertion of count bases before base at ---

ObjectOutcome insertIntoMarker(MarkerObject& marker, std::int32_t at, std::int32_t count,
                               std::int32_t oldLength, bool linear) {
    if (marker.automatic) {
        // The recognition site is split when the new bases land between two of its bases; a
        // site across the origin of a circle also has the origin and its bases after it.
        const std::int32_t s = marker.sitePosition;
        const bool splitAcrossOrigin =
            siteWraps(marker, oldLength, linear) &&
            (at == 0 || at == oldLength ||
             std::int64_t(at) <= std::int64_t(s) + marker.siteLength - 1 - oldLength);
        if ((s < at && at < s + marker.siteLength) || splitAcrossOrigin) {
            marker.automatic = false;
            appendLabelTag(marker.text, kSplitTag);
        } else {
            const std::int64_t offset = cutOffsetFromSite(marker, oldLength, linear);
            if (at <= s)
                marker.sitePosition += count;
            marker.position =
                cutOnMolecule(marker.sitePosition + offset, oldLength + count, linear);
            return {};
        }
    }
    if (at <= marker.position)
        marker.position += count;
    return {};
}

ObjectOutcome insertIntoArc(ArcObject& arc, std::int32_t at, std::int32_t count) {
    const std::int32_t s = arc.position;
    const std::int32_t e = arc.lastBase();
    if (at <= s) {
        arc.position += count;
    } else if (at < e) {
        appendLabelTag(arc.text, kFragmentTag);
        arc.length = at - s;
        return {false, arcPiece(arc, at + count, e - at + 1)};
    }
    return {};
}

// --- opening a circle of L bases at base p ---

/// The distance every position moves when base p becomes the first.
std::int32_t rotationShift(std::int32_t position, std::int32_t p, std::int32_t length) {
    return position < p ? length - p : -p;
}

ObjectOutcome rotateMarker(MarkerObject& marker, std::int32_t p, std::int32_t length) {
    if (marker.automatic) {
        const std::int32_t siteEnd = marker.sitePosition + marker.siteLength - 1;
        const bool siteHoldsOrigin = (marker.sitePosition < p && p <= siteEnd) ||
                                     (siteEnd >= length && p <= siteEnd - length);
        if (siteHoldsOrigin) {
            marker.automatic = false;
            appendLabelTag(marker.text, kSplitTag);
        }
    }
    const std::int32_t site = marker.sitePosition;
    marker.position += rotationShift(marker.position, p, length);
    // The site moves with its own first base: the cut of a site across the origin lies on
    // the other side of it.
    if (marker.automatic)
        marker.sitePosition = site + rotationShift(site, p, length);
    return {};
}

ObjectOutcome rotateArc(ArcObject& arc, std::int32_t p, std::int32_t length) {
    const std::int32_t s = arc.position;
    const std::int32_t e = arc.lastBase();
    const bool holdsOrigin = (s < p && p <= e) || (e >= length && p <= e - length);
    if (!holdsOrigin) {
        arc.position = s + rotationShift(s, p, length);
        return {};
    }
    // The part from s up to the origin goes to the end; the rest starts at 0.
    const std::int32_t first = p < s ? length - s : -s;
    const std::int32_t start = p < s ? s - p : s + length - p;
    const std::int32_t oldLength = arc.length;
    arc.position = start;
    arc.length = first + p;
    appendLabelTag(arc.text, kFragmentTag);
    return {false, arcPiece(arc, 0, oldLength - (first + p))};
}

void layOutAfterEdit(PlasmidManager& plasmid) {
    plasmid.recomputeAllArcs();
    plasmid.layoutAllLabels();
}

std::string sizeLabel(std::int32_t length) {
    return formatString("%ld bp", long(length));
}

/// The plain texts that showed the old length as "N bp" show the new one, in the style of
/// their first character, keeping the edge their alignment names.
void relabelSizeTexts(PlasmidManager& plasmid, std::int32_t oldLength) {
    if (plasmid.length == oldLength)
        return;
    const std::string oldLabel = sizeLabel(oldLength);
    const std::string newLabel = sizeLabel(plasmid.length);
    for (const auto& object : plasmid.objects()) {
        if (object->kind() != ObjectKind::Text)
            continue;
        auto& text = static_cast<TextObject&>(*object);
        if (text.text.text != oldLabel)
            continue;
        text.text = StyleText(newLabel, std::string(newLabel.size(), char(text.text.styleAt(0))));
        text.reanchorBounds(plasmid.measurer());
    }
}

} // namespace

/// Visits the exact markers and arcs from the last object to the first, removing and cutting
/// as the edit says; pieces are appended afterwards in the order they were made.
template <typename MarkerEdit, typename ArcEdit>
static void editMapObjects(std::vector<std::unique_ptr<ObjectBase>>& objects,
                           MarkerEdit&& editMarker, ArcEdit&& editArc,
                           std::vector<std::unique_ptr<ObjectBase>>& pieces) {
    for (std::size_t i = objects.size(); i-- > 0;) {
        ObjectBase& object = *objects[i];
        ObjectOutcome outcome;
        if (object.kind() == ObjectKind::Marker)
            outcome = editMarker(static_cast<MarkerObject&>(object));
        else if (object.kind() == ObjectKind::Arc)
            outcome = editArc(static_cast<ArcObject&>(object));
        else
            continue;
        if (outcome.removed)
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        else if (outcome.piece)
            pieces.push_back(std::move(outcome.piece));
    }
}

void PlasmidManager::appendMapObjectCopies(std::vector<std::unique_ptr<ObjectBase>> copies) {
    for (auto& copy : copies)
        appendQuietly(std::move(copy));
}

void PlasmidManager::deleteBasesAndObjects(std::int32_t from, std::int32_t to) {
    if (sequence)
        sequence->deleteBases(from, to);
    const std::int32_t oldLength = length;
    length -= to - from + 1;
    std::vector<std::unique_ptr<ObjectBase>> pieces;
    editMapObjects(
        objects_, [&](MarkerObject& m) { return deleteFromMarker(m, from, to, oldLength, linear); },
        [&](ArcObject& a) { return deleteFromArc(a, from, to); }, pieces);
    appendMapObjectCopies(std::move(pieces));
}

void PlasmidManager::insertBasesAndObjects(std::int32_t at, std::optional<std::string_view> text,
                                           std::int32_t count) {
    if (text && !sequence) {
        sequence = std::make_unique<SequenceData>();
        sequence->bases.assign(static_cast<std::size_t>(length), 'X');
    }
    if (sequence)
        sequence->insert(at, text, count);
    const std::int32_t oldLength = length;
    length += count;
    std::vector<std::unique_ptr<ObjectBase>> pieces;
    editMapObjects(
        objects_,
        [&](MarkerObject& m) { return insertIntoMarker(m, at, count, oldLength, linear); },
        [&](ArcObject& a) { return insertIntoArc(a, at, count); }, pieces);
    appendMapObjectCopies(std::move(pieces));
}

void PlasmidManager::rotateObjects(std::int32_t p) {
    std::vector<std::unique_ptr<ObjectBase>> pieces;
    editMapObjects(
        objects_, [&](MarkerObject& m) { return rotateMarker(m, p, length); },
        [&](ArcObject& a) { return rotateArc(a, p, length); }, pieces);
    appendMapObjectCopies(std::move(pieces));
}

bool PlasmidManager::deleteRegion(std::int32_t from, std::int32_t to) {
    if (!canDelete(*this, from, to))
        return false;
    const std::int32_t oldLength = length;
    deleteBasesAndObjects(from, to);
    relabelSizeTexts(*this, oldLength);
    layOutAfterEdit(*this);
    if (sequence)
        sequence->features = featuresAfterDeletion(sequence->features, from, to, oldLength);
    return true;
}

bool PlasmidManager::insertText(std::int32_t at, std::optional<std::string_view> text,
                                std::int32_t count) {
    if (!sequenceMatchesLength(*this) || !canInsert(length, at, text, count))
        return false;
    if (count == 0)
        return true; // nothing to insert: no arc is cut for it
    // A text may be part of this plasmid's own sequence, which the insertion rebuilds.
    const std::optional<std::string> ownText =
        text ? std::optional<std::string>(std::string(text->substr(0, std::size_t(count))))
             : std::nullopt;
    const std::int32_t oldLength = length;
    insertBasesAndObjects(at, ownText, count);
    relabelSizeTexts(*this, oldLength);
    layOutAfterEdit(*this);
    if (sequence)
        sequence->features = featuresAfterInsertion(sequence->features, at, count);
    return true;
}

bool PlasmidManager::replaceRegion(std::int32_t from, std::int32_t to,
                                   std::optional<std::string_view> text, std::int32_t count) {
    if (!canDelete(*this, from, to) || !canInsert(length - (to - from + 1), from, text, count))
        return false;
    const std::optional<std::string> ownText =
        text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
    return deleteRegion(from, to) && insertText(from, ownText, count);
}

bool PlasmidManager::insertPlasmid(std::int32_t at, const PlasmidManager& other) {
    if (length == 0 || !sequenceMatchesLength(*this))
        return false;
    // Take what is needed from the other plasmid first: it may be this one.
    const std::int32_t count = other.length;
    const std::optional<std::string> otherBases =
        other.sequence ? std::optional<std::string>(other.sequence->bases) : std::nullopt;
    if (!canInsert(length, at, otherBases, count))
        return false;
    std::vector<std::unique_ptr<ObjectBase>> copies;
    for (const auto& object : other.objects()) {
        if (object->kind() != ObjectKind::Marker && object->kind() != ObjectKind::Arc)
            continue;
        std::unique_ptr<ObjectBase> copy = object->clone();
        auto& marker = static_cast<MarkerObject&>(*copy);
        marker.position += at;
        // A copied site marker keeps pointing at its recognition site in the new numbering.
        if (marker.automatic)
            marker.sitePosition += at;
        copies.push_back(std::move(copy));
    }
    const std::int32_t oldLength = length;
    if (count > 0)
        insertBasesAndObjects(at, otherBases, count);
    relabelSizeTexts(*this, oldLength);
    appendMapObjectCopies(std::move(copies));
    layOutAfterEdit(*this);
    if (sequence && count > 0)
        sequence->features = featuresAfterInsertion(sequence->features, at, count);
    return true;
}

bool PlasmidManager::replaceWithPlasmid(std::int32_t from, std::int32_t to,
                                        const PlasmidManager& other) {
    if (!canDelete(*this, from, to) || &other == this)
        return false;
    const std::int32_t remaining = length - (to - from + 1);
    // Inserting a plasmid needs something to insert into.
    if (remaining == 0)
        return false;
    const std::optional<std::string_view> otherBases =
        other.sequence ? std::optional<std::string_view>(other.sequence->bases) : std::nullopt;
    if (!canInsert(remaining, from, otherBases, other.length))
        return false;
    return deleteRegion(from, to) && insertPlasmid(from, other);
}

bool PlasmidManager::openAt(std::int32_t p) {
    if (length == 0 || linear || !sequenceMatchesLength(*this) || p < 0 || p >= length)
        return false;
    if (sequence)
        sequence->rotate(p);
    rotateObjects(p);
    linear = true;
    layOutAfterEdit(*this);
    if (sequence)
        sequence->features = featuresAfterRotation(sequence->features, p, length);
    return true;
}

bool PlasmidManager::closeCircle() {
    if (length == 0 || !linear)
        return false;
    linear = false;
    // A circle has sites across its origin that the line had not.
    if (sequence)
        sequence->rescanNeeded = true;
    layOutAfterEdit(*this);
    return true;
}

std::optional<std::int32_t> PlasmidManager::openOriginFromSelection() const {
    const ObjectBase* first = firstSelected();
    if (first == nullptr || first->kind() == ObjectKind::Text)
        return std::nullopt;
    return static_cast<const MarkerObject*>(first)->position;
}

} // namespace orbicle
