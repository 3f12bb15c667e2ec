#pragma once

#include "core/map/map_page_spec.h"
#include "core/map/map_style.h"
#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"
#include "core/model/stored_geometry/stored_object_layout.h"
#include "core/model/style_text.h"

#include <memory>
#include <string>
#include <vector>

namespace orbicle {

class Canvas;
class ObjectBase;
class TextMeasurer;

/// A label that stands for several names, as a printout's legend lists it.
struct MapGroup {
    StyleText text; ///< the label as drawn ("EcoRI, +3")
    FontDescr font;
    std::vector<std::string> names;
};

/// A plasmid's map as one layout drew it for one page, in that layout's map units: what to
/// draw, where it lies and what lies under a point. It refers to the plasmid's objects and is
/// made again whenever they change.
class MapDrawing {
  public:
    virtual ~MapDrawing() = default;

    /// The rectangle a picture fits into its target, centred: the page for a map that fills
    /// its page, the drawn extent (grown by 2 units) for the stored geometry.
    virtual Rect fitBounds() const = 0;
    /// The part of fitBounds that keeps a margin free.
    virtual Rect usable() const = 0;
    /// Everything drawn, without margins.
    virtual Rect drawnBounds() const = 0;
    virtual void draw(Canvas& canvas) const = 0;

    /// The object drawn at a point, or null.
    virtual const ObjectBase* objectAt(Point point) const = 0;
    /// The names of a label under the point that stands for several, else none.
    virtual std::vector<std::string> groupNamesAt(Point point) const = 0;
    /// The label and text boxes of an object (its band not included).
    virtual std::vector<Rect> boxesOf(const ObjectBase& object) const = 0;
    /// The bounds of an arc's band; empty for other objects.
    virtual Rect bandBoxOf(const ObjectBase& object) const = 0;
    /// What the open reading frame drawn at a point is (its span, strand, length and protein),
    /// or empty where none is drawn.
    virtual std::string orfTipAt(Point /*point*/) const { return {}; }
    /// The labels that stand for several names, for a legend.
    virtual std::vector<MapGroup> groups() const = 0;
    /// A distance in drawing units as a distance of the stored geometry.
    virtual std::int32_t toStoredDistance(std::int32_t distance) const = 0;
};

/// How a plasmid map is laid out: the geometry stored in its objects (by the rules of the
/// layout), and the drawing made for a page. Made once by `create` from the style the caller chose;
/// the document and each command-line command own theirs and hand it to everything that lays out,
/// draws or hit-tests.
class PlasmidLayout : public StoredObjectLayout {
  public:
    static std::unique_ptr<PlasmidLayout> create(MapStyle style);

    virtual MapStyle style() const = 0;
    /// Whether a window shows the whole page when it opens (the map fills its page), rather
    /// than the stored geometry at 100 %.
    virtual bool fillsPage() const = 0;
    /// The map of the plasmid drawn for the page. `measurer` measures and draws the text.
    virtual std::unique_ptr<MapDrawing> arrange(const PlasmidManager& plasmid,
                                                const TextMeasurer& measurer,
                                                const MapPageSpec& page) const = 0;

  protected:
    StoredLayoutRules storedRules() const override = 0;
};

} // namespace orbicle
