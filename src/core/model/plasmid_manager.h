#pragma once

#include "core/model/object_manager.h"
#include "core/model/plasmid_options.h"
#include "core/model/sequence_data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

class TextMeasurer;
class ArcInterferenceListener;
class ObjectLayout;
class ArcObject;
class MarkerObject;

/// One plasmid: its length and topology, drawing options, map objects and optional sequence.
class PlasmidManager : public ObjectManager {
  public:
    PlasmidManager() = default;
    ~PlasmidManager() override;

    static constexpr Size kDefaultExtent{5760, 5760};

    std::int32_t length = 0;
    bool linear = false;
    PlasmidOptions options;
    Point center;
    Size extent = kDefaultExtent;

    std::unique_ptr<SequenceData> sequence;

    /// Empties the plasmid and makes the title and size texts for a plasmid without sequence.
    void initBlank(const std::string& title, std::int32_t basePairs, bool isLinear);
    /// Replaces the sequence; a non-null one also replaces every object and the length.
    void setSequence(std::unique_ptr<SequenceData> newSequence, bool isLinear);
    /// Destroys the objects and the sequence and returns every field to its default.
    void reset();

    std::unique_ptr<ObjectBase> editNewObject(std::unique_ptr<ObjectBase> object,
                                              const ObjectEditor& editor) override;
    void objectChanging(ObjectBase* object) override;
    void objectChanged(ObjectBase* object) override;

    // Sequence editing. Indices are 0-based into the sequence and compared directly with the
    // object and feature positions. Each operation returns false and changes nothing when it
    // is refused; after a change it lays out the arcs and labels and updates the features.
    // A plain text that reads "N bp" with the old length is made to read the new length.
    // None of them notifies: the caller marks the document changed.

    /// Deletes bases from..to (0 <= from <= to < length).
    bool deleteRegion(std::int32_t from, std::int32_t to);
    /// Inserts the first `count` characters of `text` before base `at` (at == length appends);
    /// with no text, a blank segment of `count` unknown bases ('X').
    bool insertText(std::int32_t at, std::optional<std::string_view> text, std::int32_t count);
    /// deleteRegion(from, to), then insertText at `from`; refused unless both parts can run.
    bool replaceRegion(std::int32_t from, std::int32_t to, std::optional<std::string_view> text,
                       std::int32_t count);
    /// Inserts the other plasmid's sequence (or its length in unknown bases when it has none)
    /// before base `at`, with copies of its markers and arcs. Texts and features stay behind.
    bool insertPlasmid(std::int32_t at, const PlasmidManager& other);
    /// deleteRegion(from, to), then insertPlasmid at `from`; refused unless both parts can run.
    bool replaceWithPlasmid(std::int32_t from, std::int32_t to, const PlasmidManager& other);
    /// Makes a circular plasmid linear with base `p` as its first base.
    bool openAt(std::int32_t p);
    /// Makes a linear plasmid circular.
    bool closeCircle();
    /// The base the open command uses without asking: the position of the first selected
    /// object when it is a marker or an arc; none otherwise (the user is asked).
    std::optional<std::int32_t> openOriginFromSelection() const;

    /// Gives a new object the global font of its class.
    static void applyGlobalFont(ObjectBase& object);

    // Layout entry points. While layout is deferred they only mark the work as pending.
    /// The area the layout has changed since the area was last cleared, in map units.
    const Rect& repaintArea() const { return repaintArea_; }
    void clearRepaintArea() { repaintArea_ = Rect{}; }
    /// Whether layout waits, between beginDeferredLayout and endDeferredLayout.
    bool layoutDeferred() const { return layoutDeferred_; }
    /// Whether the arcs or the labels wait for a layout put off while it was deferred.
    bool arcsPending() const { return arcsPending_; }
    bool labelsPending() const { return labelsPending_; }
    /// Marks the labels as waiting for a layout or not, for a state that undo puts back.
    void setLabelsPending(bool pending) { labelsPending_ = pending; }
    void recomputeAllArcs();
    void layoutAllLabels();
    void beginDeferredLayout();
    void endDeferredLayout();

    /// Offers a new marker. A restriction-site marker (automatic) at the base pair of another
    /// one is not added: its label is appended to the other's label unless already there.
    /// Returns the marker when it was added and laid out, else null (it is then destroyed).
    MarkerObject* offerMarker(std::unique_ptr<MarkerObject> marker);
    /// Offers a new arc without any message: when arcs must not overlap (arcsMustNotOverlap)
    /// and it would overlap an existing arc, it is refused and destroyed and null is returned;
    /// otherwise it is added and laid out.
    ArcObject* offerArc(std::unique_ptr<ArcObject> arc);
    /// Turns features into map objects: arcs for ranges, markers for single positions, each
    /// labelled with the feature's short name (shortened past 30 characters).
    ///
    /// A feature of several parts (join or order) becomes one arc per part, in order along the
    /// top strand and next to each other in the object list, all with the feature's label;
    /// only the part at the feature's 3' end carries an arrowhead. Each of these arcs holds its
    /// index among them (from 0) in `sitePosition` and their number in `siteLength`, fields
    /// that otherwise describe restriction sites of automatic markers and are 0 on every other
    /// arc. Where arcs must not overlap (arcsMustNotOverlap), such a feature goes on the map
    /// whole or not at all: when one part would overlap an existing arc, none is added.
    void labelFeatures(const std::vector<Feature>& features);

    /// Whether a new or edited arc that overlaps another is refused: only in the classic map,
    /// whose one ring cannot show both.
    bool arcsMustNotOverlap() const;

    /// The first object in list order whose hit test accepts the point, or null.
    ObjectBase* objectAtPoint(Point point) const;

    /// Objects the layout took out of the list (an interfering arc, a marker or arc added
    /// without a sequence), handed over to the caller.
    std::vector<std::unique_ptr<ObjectBase>> takeRejectedObjects();

    /// Moves every stored field, object and the sequence of another plasmid into this one,
    /// replacing what was here. The layout, measurer and listener of this plasmid stay.
    void takeContentsFrom(PlasmidManager& other);

    /// Appends an object read from a file without laying it out.
    void appendStored(std::unique_ptr<ObjectBase> object) { appendQuietly(std::move(object)); }

    /// The layout that stores the objects' geometry: the one the owner set (the document's or a
    /// command's), else the default. The layout is not owned and must outlive its use here.
    const ObjectLayout& objectLayout() const;
    void setObjectLayout(const ObjectLayout* layout) { objectLayout_ = layout; }

    /// The measurer used for label sizes; a fixed one unless the program installs its own.
    const TextMeasurer& measurer() const;
    void setMeasurer(const TextMeasurer* measurer) { measurer_ = measurer; }

    /// Receives the message when a new or edited arc would overlap existing arcs.
    ArcInterferenceListener* interferenceListener() const { return interferenceListener_; }
    void setInterferenceListener(ArcInterferenceListener* listener) {
        interferenceListener_ = listener;
    }

  protected:
    void adopt(ObjectBase& object) override { object.owner = this; }

  private:
    // The layout works on the object list and the transient layout state below.
    friend class MapObjectLayout;

    void addTitleObjects(const std::string& title, bool sizeBelowCentre);

    // Parts of the sequence editing operations.
    void deleteBasesAndObjects(std::int32_t from, std::int32_t to);
    void insertBasesAndObjects(std::int32_t at, std::optional<std::string_view> text,
                               std::int32_t count);
    void appendMapObjectCopies(std::vector<std::unique_ptr<ObjectBase>> copies);
    void rotateObjects(std::int32_t p);

    // Transient layout state, never stored.
    Rect repaintArea_;
    ObjectBase* changingObject_ = nullptr;
    int changingIndex_ = -1;
    bool layoutDeferred_ = false;
    bool arcsPending_ = false;
    bool labelsPending_ = false;

    const TextMeasurer* measurer_ = nullptr;
    const ObjectLayout* objectLayout_ = nullptr;
    ArcInterferenceListener* interferenceListener_ = nullptr;
    std::int32_t changingFontSize_ = 0;
    std::vector<std::unique_ptr<ObjectBase>> rejected_;
};

} // namespace orbicle
