#pragma once

#include "core/map/canvas.h"
#include "core/model/font_descr.h"
#include "core/model/geometry_types.h"
#include "core/model/style_text.h"
#include "core/sequence/orf_finder.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orbicle {

class ArcObject;
class MarkerObject;
class ObjectBase;
class TextObject;

/// One arc object drawn as a band on its ring. Circular rings are numbered from the backbone
/// inward; linear rows from the sequence line downward.
struct MapBand {
    const ArcObject* arc = nullptr;
    int ring = 0;
    std::vector<Point> outline; ///< closed polygon of the band and its arrowheads
    /// A part of a feature of several parts after the first: the thin line along its ring
    /// from the end of the part before it to its start.
    std::vector<Point> link;
    Rect box; ///< bounds of the outline
    ColorRef fill = kWhite;
    Hatch hatch = Hatch::None;
    /// False for a band too narrow to show an outline: its outline would cover its colour.
    bool outlined = true;
    // Circular bands: the ring between two radii, from `startAngle` clockwise over `sweep`
    // (radians, 0 at 12 o'clock). Linear bands use `box` alone.
    std::int32_t innerRadius = 0;
    std::int32_t outerRadius = 0;
    double startAngle = 0;
    double sweep = 0;
    // The name written inside the band, when it fits there: level and centred on `textCenter`
    // in a linear band; in a circular band along the ring at `textRadius`, centred on
    // `textAngle`, running clockwise, or anticlockwise when `textFlipped` so that it reads
    // upright on the lower half.
    bool textInside = false;
    StyleText text;
    FontDescr font;
    Point textCenter;
    double textRadius = 0;
    double textAngle = 0;
    bool textFlipped = false;
    Size textSize;
};

/// One label outside the backbone with its leader: the name of one site (the names of all
/// markers at one base pair), of one feature whose name does not fit in its band, or a group
/// of crowded labels shown as "first name, +N".
struct MapLabel {
    std::vector<const MarkerObject*> objects; ///< what the label names, in site order
    std::vector<std::string> names;           ///< one entry per name, for tips and legends
    StyleText text;
    FontDescr font;
    Rect box;
    std::vector<Point> leader; ///< from the site out to the box
    /// A group's sites: a short mark at each, out to where its leader starts.
    std::vector<std::array<Point, 2>> siteMarks;
    bool grouped = false;
    double siteAngle = 0; ///< circular: the angle the leader starts at; linear: its x
};

/// A position mark with its number (circular ticks inside the backbone, or the ruler of a
/// linear map).
struct MapTick {
    std::array<Point, 2> line;
    StyleText text;
    FontDescr font;
    Rect box;
};

/// An open reading frame drawn inside the backbone: a thin line along its lane with an
/// arrowhead at its stop codon.
struct MapOrf {
    std::vector<Point> line;
    std::vector<Point> head; ///< closed triangle
    Strand strand = Strand::Forward;
    std::size_t frame = 0; ///< index into the layout's `frames`
    // Where it lies, for hit tests: its lane's middle radius and half the lane's width, and
    // the angles it spans from `startAngle` clockwise (radians, 0 at 12 o'clock).
    double radius = 0;
    double reach = 0;
    double startAngle = 0;
    double sweep = 0;
};

/// The sliding-window GC plot on a ring inside the backbone: the stretches richer in GC than
/// the whole sequence drawn outward from the baseline circle, the poorer ones inward.
struct MapGcPlot {
    std::int32_t baseRadius = 0; ///< 0 when no plot is drawn
    std::vector<Point> richer;   ///< closed outline of the part outside the baseline
    std::vector<Point> poorer;   ///< closed outline of the part inside it
    ColorRef richerFill = makeColor(0x2E, 0x5E, 0xA8);
    ColorRef poorerFill = makeColor(0xE0, 0x9A, 0x2B);
};

/// A plain text of the map: the title, the size text or a free text of the user's.
struct MapText {
    enum class Role { Title, Size, Free };
    const TextObject* object = nullptr;
    Role role = Role::Free;
    StyleText text; ///< the object's text, wrapped into lines for the title
    FontDescr font;
    Rect box;
    std::uint16_t alignment = 0;
};

/// The standard layout of a plasmid map on one page, in map units: everything that is drawn
/// and where, computed from the map objects without changing them.
class MapLayout {
  public:
    Rect page;   ///< the page the layout was made for
    Rect usable; ///< the page less its margins: everything drawn lies inside
    bool linear = false;
    Point center;                ///< circular: the backbone's centre
    std::int32_t radius = 0;     ///< circular: the backbone's radius; linear: half its length
    std::int32_t lineY = 0;      ///< linear: the sequence line's height
    std::int32_t tickRadius = 0; ///< circular: the thin scale circle the ticks hang from
    std::int32_t bandWidth = 0;
    std::int32_t ringCount = 0;
    /// Stored map units to layout units, for the objects placed by their stored position.
    double storedScale = 1.0;
    Point storedCenter;

    Pen backbonePen;
    Pen leaderPen;
    Pen bandPen;
    Pen tickPen;

    std::vector<MapBand> bands;
    std::vector<MapLabel> labels;
    std::vector<MapTick> ticks;
    std::vector<MapText> texts;
    std::vector<OpenReadingFrame> frames; ///< what the ORF arrows stand for
    std::vector<MapOrf> orfs;
    MapGcPlot gcPlot;
    Pen forwardOrfPen;
    Pen reverseOrfPen;

    /// Everything drawn, without margins.
    Rect drawingBounds() const;
    /// The object drawn at a point: labels and texts before bands; null for none.
    const ObjectBase* objectAt(Point point) const;
    /// The label whose box holds the point, or null.
    const MapLabel* labelAt(Point point) const;
    /// Where an object is drawn: its label or text box, joined with its band's bounds.
    Rect areaOf(const ObjectBase& object) const;
    /// The label and text boxes of an object (the band is not included).
    std::vector<Rect> boxesOf(const ObjectBase& object) const;
    /// The band of an arc, or null.
    const MapBand* bandOf(const ArcObject& arc) const;
    /// The open reading frame whose lane and span hold the point, or null.
    const MapOrf* orfAt(Point point) const;
    /// Labels that stand for more than one name.
    std::vector<const MapLabel*> groups() const;

    /// A position stored with the map (a free text's box) in layout units, and back.
    Point fromStored(Point stored) const;
    std::int32_t toStoredDistance(std::int32_t distance) const;
};

/// Whether a point lies in a circular band: between its radii and within its angles.
bool bandContains(const MapLayout& layout, const MapBand& band, Point point);

} // namespace orbicle
