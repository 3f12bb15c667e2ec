// Random sequences of editing operations, with the invariants every step must keep.
#include "editing_fixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace orbicle {
namespace {

using namespace orbicle::testing;

/// The name an object was created with: its label up to the first blank.
std::string idOf(const TextObject& object) {
    // When there is no blank, find returns npos and substr returns the whole label.
    return object.text.text.substr(0, object.text.text.find(' '));
}

bool isMapObject(const ObjectBase& object) {
    return object.kind() == ObjectKind::Marker || object.kind() == ObjectKind::Arc;
}

// Both ranges are inclusive. For example, an arc over 10..19 and a deletion of 15..25 give
// min(19,25) - max(10,15) + 1 = 5; ranges that do not meet give a negative value, which is clamped
// to 0.
std::int32_t overlap(std::int32_t s, std::int32_t e, std::int32_t from, std::int32_t to) {
    return std::max(0, std::min(e, to) - std::max(s, from) + 1);
}

/// What the object list must look like after a step, worked out from the list before it.
struct Expectation {
    std::map<std::string, std::int32_t> arcBases; ///< bases covered by the arcs of each id
    std::map<std::string, int> markers;           ///< how many markers carry each id
    std::vector<std::string> texts;               ///< the text objects, unchanged
};

// Arcs are summed by length per id, so an arc split into pieces keeps the same total; text objects
// are kept in list order by label.
Expectation expectationOf(const PlasmidManager& plasmid) {
    Expectation x;
    for (const auto& object : plasmid.objects()) {
        const auto& text = static_cast<const TextObject&>(*object);
        if (object->kind() == ObjectKind::Arc)
            x.arcBases[idOf(text)] += static_cast<const ArcObject&>(*object).length;
        else if (object->kind() == ObjectKind::Marker)
            x.markers[idOf(text)] += 1;
        else
            x.texts.push_back(text.text.text);
    }
    return x;
}

Expectation afterDeletion(const PlasmidManager& plasmid, std::int32_t from, std::int32_t to) {
    Expectation x = expectationOf(plasmid);
    for (const auto& object : plasmid.objects()) {
        if (object->kind() == ObjectKind::Arc) {
            const auto& arc = static_cast<const ArcObject&>(*object);
            x.arcBases[idOf(arc)] -= overlap(arc.position, arc.lastBase(), from, to);
        } else if (object->kind() == ObjectKind::Marker) {
            const auto& m = static_cast<const MarkerObject&>(*object);
            // An automatic marker goes when any base of its site meets the range; a manual marker
            // goes only when its own position is inside. For example, sitePosition 8 with
            // siteLength 6 covers 8..13, so deleting 12..20 removes it.
            const bool gone =
                m.automatic ? m.sitePosition <= to && m.sitePosition + m.siteLength - 1 >= from
                            : from <= m.position && m.position <= to;
            if (gone)
                x.markers[idOf(m)] -= 1;
        }
    }
    // Ids whose arcs or markers are all deleted are dropped, since expectationOf of the edited
    // plasmid has no entry for them.
    std::erase_if(x.arcBases, [](const auto& entry) { return entry.second == 0; });
    std::erase_if(x.markers, [](const auto& entry) { return entry.second == 0; });
    return x;
}

void expectInvariants(const PlasmidManager& plasmid, const Expectation& expected,
                      const std::string& step) {
    SCOPED_TRACE(step);
    // The sequence is optional. When present, its length must match, and at most the first two
    // positions of each feature, as set by count, must lie in 0..length-1.
    if (plasmid.sequence) {
        ASSERT_EQ(plasmid.sequence->length(), plasmid.length);
        for (const Feature& f : plasmid.sequence->features)
            for (std::uint32_t i = 0; i < std::min(f.count, 2u); ++i) {
                EXPECT_GE(f.positions[i], 0);
                EXPECT_LT(f.positions[i], plasmid.length);
            }
    }
    std::map<std::string, std::vector<std::pair<std::int32_t, std::int32_t>>> arcsById;
    for (const auto& object : plasmid.objects()) {
        if (!isMapObject(*object))
            continue;
        // The owner must point back to this plasmid, including objects brought in by
        // insertPlasmid.
        EXPECT_EQ(object->owner, &plasmid);
        const auto& marker = static_cast<const MarkerObject&>(*object);
        EXPECT_GE(marker.position, 0) << marker.describe();
        EXPECT_LT(marker.position, plasmid.length) << marker.describe();
        if (object->kind() == ObjectKind::Arc) {
            const auto& arc = static_cast<const ArcObject&>(*object);
            EXPECT_GE(arc.length, 1) << arc.describe();
            EXPECT_LT(arc.lastBase(), plasmid.length) << arc.describe();
            arcsById[idOf(arc)].emplace_back(arc.position, arc.lastBase());
        }
    }
    const Expectation actual = expectationOf(plasmid);
    EXPECT_EQ(actual.arcBases, expected.arcBases);
    EXPECT_EQ(actual.markers, expected.markers);
    EXPECT_EQ(actual.texts, expected.texts);
    // Pieces of one arc never cover a base twice.
    for (auto& [id, pieces] : arcsById) {
        std::sort(pieces.begin(), pieces.end());
        for (std::size_t i = 1; i < pieces.size(); ++i)
            EXPECT_LT(pieces[i - 1].second, pieces[i].first) << id;
    }
}

class RandomEditing {
  public:
    explicit RandomEditing(unsigned seed) : random_(seed) {}

    std::int32_t pick(std::int32_t low, std::int32_t high) {
        // Both bounds are inclusive.
        return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
    }

    void populate(PlasmidManager& plasmid, const std::string& prefix, int most) {
        const std::int32_t length = plasmid.length;
        addText(plasmid, prefix + "title");
        const int markers = pick(0, most);
        for (int i = 0; i < markers; ++i)
            addMarker(plasmid, prefix + "M" + std::to_string(i), pick(0, length - 1));
        const int sites = pick(0, most);
        for (int i = 0; i < sites; ++i) {
            // Sites are 4 to 8 bases long and fit inside the sequence, and the marker sits
            // somewhere within its site.
            const std::int32_t siteLength = pick(4, std::min(8, length));
            const std::int32_t site = pick(0, length - siteLength);
            addSiteMarker(plasmid, prefix + "S" + std::to_string(i), site + pick(0, siteLength - 1),
                          site, siteLength);
        }
        const int arcs = pick(0, most);
        for (int i = 0; i < arcs; ++i) {
            const std::int32_t start = pick(0, length - 1);
            // The length is chosen so the arc ends at or before the last base.
            addArc(plasmid, prefix + "A" + std::to_string(i), start, pick(1, length - start));
        }
        const int features = plasmid.sequence ? pick(0, most) : 0;
        for (int i = 0; i < features; ++i) {
            const std::int32_t s = pick(0, length - 1);
            Feature f{.note = "feature", .positions = {s, pick(s, length - 1)}, .count = 2};
            // The count set in the initializer is replaced by 1 or 2, so some features use only
            // their first position.
            f.count = pick(1, 2);
            plasmid.sequence->features.push_back(f);
        }
    }

    /// Runs one random operation and checks the invariants afterwards.
    void step(PlasmidManager& plasmid, int index) {
        const std::int32_t length = plasmid.length;
        // Below 8 bases only insertion runs, letting the plasmid grow again instead of shrinking
        // further.
        const int kind = length < 8 ? 1 : pick(0, 7);
        // Only the operations that may be refused need the whole file to compare with.
        const bool mayRefuse = kind == 0 || kind >= 4;
        // The operations that may return false must leave the whole plasmid unchanged, so the
        // state before them is saved.
        const std::string before = mayRefuse ? snapshot(plasmid) : std::string();
        std::string name;
        // The default expectation is unchanged counts, which holds for insertions of plain text,
        // openAt and closeCircle.
        Expectation expected = expectationOf(plasmid);
        bool expectChange = true;
        bool ok = false;
        switch (kind) {
        case 0: {
            const std::int32_t from = pick(0, length - 1);
            // Capping at length - 2 keeps the last base. When from is length - 1, to is below
            // from, and the deletion is expected to be refused; for example, length 50 and from 49
            // give to = 48.
            const std::int32_t to = std::min(length - 2, from + pick(0, 20));
            name = "DeleteRegion " + std::to_string(from) + " " + std::to_string(to);
            expectChange = from <= to;
            if (expectChange)
                expected = afterDeletion(plasmid, from, to);
            ok = plasmid.deleteRegion(from, to);
            break;
        }
        case 1: {
            // at may equal length, which appends at the end.
            const std::int32_t at = pick(0, length);
            const std::int32_t count = pick(1, 15);
            const std::string text(static_cast<std::size_t>(count), 'n');
            name = "InsertText " + std::to_string(at) + " " + std::to_string(count);
            ok = pick(0, 1) ? plasmid.insertText(at, text, count)
                            : plasmid.insertText(at, std::nullopt, count);
            break;
        }
        case 2: {
            // from <= to always holds here, so the replacement is expected to succeed; a count of
            // 0 makes it a pure deletion.
            const std::int32_t from = pick(0, length - 2);
            const std::int32_t to = std::min(length - 2, from + pick(0, 10));
            const std::int32_t count = pick(0, 10);
            name = "ReplaceRegion " + std::to_string(from) + " " + std::to_string(to);
            expected = afterDeletion(plasmid, from, to);
            ok = plasmid.replaceRegion(from, to, std::string(std::size_t(count), 'r'), count);
            break;
        }
        case 3: {
            PlasmidManager other;
            makePlasmid(other, pick(5, 30), pick(0, 1) == 1);
            // The prefix with the step index keeps the inserted objects' ids apart from existing
            // ones, so their counts can simply be added.
            populate(other, "P" + std::to_string(index), 2);
            const std::int32_t at = pick(0, length);
            name = "InsertPlasmid " + std::to_string(at);
            for (const auto& [id, bases] : expectationOf(other).arcBases)
                expected.arcBases[id] += bases;
            for (const auto& [id, count] : expectationOf(other).markers)
                expected.markers[id] += count;
            ok = plasmid.insertPlasmid(at, other);
            break;
        }
        case 4: {
            const std::int32_t p = pick(0, length - 1);
            name = "OpenAt " + std::to_string(p);
            // openAt is expected to succeed only on a circular plasmid, and closeCircle only on a
            // linear one.
            expectChange = !plasmid.linear;
            ok = plasmid.openAt(p);
            break;
        }
        case 5:
            name = "CloseCircle";
            expectChange = plasmid.linear;
            ok = plasmid.closeCircle();
            break;
        case 6: {
            name = "DeleteRegion out of range";
            expectChange = false;
            // The end lies past the last base, so the call must be refused and change nothing.
            ok = plasmid.deleteRegion(pick(0, length - 1), length + pick(0, 5));
            break;
        }
        default: {
            name = "InsertText out of range";
            expectChange = false;
            ok = plasmid.insertText(length + pick(1, 5), std::nullopt, 3);
            break;
        }
        }
        // The return value must say whether the plasmid changed.
        EXPECT_EQ(ok, expectChange) << name;
        if (!expectChange) {
            EXPECT_EQ(snapshot(plasmid), before) << name;
        }
        expectInvariants(plasmid, expected, std::to_string(index) + ": " + name);
    }

  private:
    std::mt19937 random_;
};

TEST(SequenceEditingProperty, RandomEditsKeepThePlasmidConsistent) {
    // A fixed seed makes each run repeat exactly, and the trace names the seed that failed; every
    // fourth seed passes false to makePlasmid.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomEditing editing(seed);
        PlasmidManager plasmid;
        makePlasmid(plasmid, editing.pick(30, 200), seed % 4 != 0);
        editing.populate(plasmid, "", 6);
        // Steps stop after the first failure, so later steps do not pile up failures that follow
        // from it.
        for (int i = 0; i < 100 && !::testing::Test::HasFailure(); ++i)
            editing.step(plasmid, i);
    }
}

} // namespace
} // namespace orbicle
