/*
 * Reads and writes the binary plasmid stream: a header, then one nested PlasmidManager record
 * holding its object list, map geometry, display options and optional sequence, followed by a
 * separate feature-details block. PlasmidStreamReader parses into a fresh PlasmidManager, accepts
 * record versions up to the newest constants, converts older layouts, and throws StreamError with
 * a byte offset on bad content. readPlasmid catches that error, then reads the feature details
 * from the stream's end offset, optionally salvaging a damaged details block with a warning, and
 * only then moves the result into the caller's plasmid. PlasmidStreamWriter emits the newest
 * versions in the field order the reader's newest path expects.
 */
#include "core/model/plasmid_file.h"

#include "core/model/arc_object.h"
#include "core/model/feature_details_block.h"
#include "core/model/file_io.h"
#include "core/model/plasmid_manager.h"
#include "core/model/stream_reader.h"
#include "core/model/stream_writer.h"

#include <cstdlib>
#include <limits>

namespace orbicle {

namespace {

// Newest record versions the reader accepts and the versions the writer emits; a stored version
// above one of these is rejected.
constexpr std::uint32_t kPlasmidManagerVersion = 5;
constexpr std::uint32_t kObjectManagerVersion = 1;
constexpr std::uint32_t kTextObjectVersion = 2;
constexpr std::uint32_t kMarkerObjectVersion = 1;
constexpr std::uint32_t kArcObjectVersion = 2;
constexpr std::uint32_t kObjectBaseVersion = 1;

// Tags in front of each object pointer and each virtual base part: a null pointer, a
// back-reference (refused by this reader), or a new inline record.
constexpr std::uint8_t kTagNull = 0x00;
constexpr std::uint8_t kTagReference = 0x01;
constexpr std::uint8_t kTagNew = 0x02;

// Saturates rather than wrapping when narrowing, e.g. 3000000000 becomes 2147483647; used where
// old-version conversions multiply stored values.
std::int32_t clampToInt32(std::int64_t value) {
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

/// Reads the records of a plasmid stream into a fresh plasmid.
class PlasmidStreamReader {
  public:
    explicit PlasmidStreamReader(std::string_view bytes) : in_(bytes) {}

    // Returns the PlasmidManager record version so readPlasmid can report it; every failure throws
    // StreamError instead of returning.
    std::uint32_t readDocument(PlasmidManager& plasmid) {
        // Non-empty input must begin with ':'; checking before readHeader gives a message naming
        // the other kind of file rather than a generic header error.
        if (in_.remaining() > 0 && in_.peek() != ':')
            in_.fail("neither a plasmid file (no stream header) nor a sequence file in a format "
                     "Orbicle reads");
        in_.readHeader();
        const std::uint32_t version = readRecordStart("PlasmidManager", kPlasmidManagerVersion);
        // Version 0 passes readRecordStart's upper-bound check, so it is refused here.
        if (version == 0)
            in_.fail("unsupported PlasmidManager version 0");
        readPlasmidFields(plasmid, version);
        // Closes the PlasmidManager record; bytes after it are left for the feature-details
        // reader, which starts at offset().
        in_.expectByte(']', "record not closed by ']'");
        return version;
    }

    std::size_t offset() const { return in_.offset(); }

  private:
    // Base-class parts carry their own version only when the stream version is nonzero; in a
    // version-0 stream nothing is read and 0 is returned.
    std::uint32_t basePartVersion(std::uint32_t newest, const char* className) {
        if (in_.streamVersion() == 0)
            return 0;
        const std::uint32_t version = in_.u32();
        if (version > newest)
            in_.fail(std::string("unsupported ") + className + " version " +
                     std::to_string(version));
        return version;
    }

    // Each virtual base part starts with an object tag; only a new inline part is accepted, and
    // its version follows as in basePartVersion.
    std::uint32_t virtualBasePart(std::uint32_t newest, const char* className) {
        const std::uint8_t tag = in_.u8();
        if (tag == kTagReference)
            in_.fail("shared base references are not supported");
        if (tag != kTagNew)
            in_.fail("bad object tag " + std::to_string(tag));
        return basePartVersion(newest, className);
    }

    // The class name's offset is kept before reading it, so a wrong name is reported where the
    // name starts.
    std::uint32_t readRecordStart(const char* expectedClass, std::uint32_t newest) {
        in_.expectByte('[', "object record expected");
        const std::size_t nameOffset = in_.offset();
        const std::string name = in_.str();
        if (name != expectedClass)
            throw StreamError(ResultStatus::BadContent, nameOffset,
                              "unexpected class '" + name + "'");
        return recordVersion(name, newest);
    }

    // Shared by the top record and every object record; versions above newest are refused, lower
    // ones are returned for the callers' branches.
    std::uint32_t recordVersion(const std::string& className, std::uint32_t newest) {
        const std::uint32_t version = in_.u32();
        if (version > newest)
            in_.fail("unsupported " + className + " version " + std::to_string(version));
        return version;
    }

    // Field order follows the stored layout: the object list comes before the header, so
    // coordinate conversion for old versions can only run once both objects and extent are read.
    void readPlasmidFields(PlasmidManager& plasmid, std::uint32_t version) {
        virtualBasePart(kObjectManagerVersion, "ObjectManager");
        readObjectList(plasmid);
        bool hasSequence = false;
        // Version 4 and later share one header layout; versions 1 to 3 use an older order with
        // version-specific fields.
        if (version >= 4)
            hasSequence = readCurrentHeader(plasmid, version);
        else
            hasSequence = readOldHeader(plasmid, version);
        // The length check needs the header's plasmid length, so it runs after both are read.
        if (hasSequence) {
            plasmid.sequence = readSequence();
            checkSequenceMatchesLength(plasmid);
        }
        // Runs last because it rescales the header geometry and every object read above, and needs
        // extent.cx still in old units.
        if (version < 3)
            convertOldCoordinates(plasmid);
    }

    void readObjectList(PlasmidManager& plasmid) {
        const std::uint32_t count = in_.u32();
        for (std::uint32_t i = 0; i < count; ++i) {
            std::unique_ptr<ObjectBase> object = readObjectPointer();
            // Null-tagged entries still count toward count but add no object.
            if (object)
                plasmid.appendStored(std::move(object));
        }
    }

    std::int32_t readPlasmidLength() {
        // Offset remembered so a later sequence-length mismatch is reported at this field rather
        // than at the sequence.
        lengthOffset_ = in_.offset();
        const std::int32_t length = in_.i32();
        if (length < 0)
            throw StreamError(ResultStatus::BadContent, lengthOffset_,
                              "negative plasmid length " + std::to_string(length));
        return length;
    }

    /// Every edit keeps the two lengths equal; a file where they differ is damaged, and the
    /// map and the sequence views would disagree about every position.
    void checkSequenceMatchesLength(const PlasmidManager& plasmid) const {
        // Only called after a sequence was read, so sequence is non-null here.
        const std::int32_t bases = plasmid.sequence->length();
        if (bases != plasmid.length)
            throw StreamError(ResultStatus::BadContent, lengthOffset_,
                              "plasmid length " + std::to_string(plasmid.length) +
                                  " does not match its sequence of " + std::to_string(bases) +
                                  " bases");
    }

    // Reads one tagged object record; the class name inside selects which of the three object
    // types is built and how its version is checked.
    std::unique_ptr<ObjectBase> readObjectPointer() {
        const std::size_t tagOffset = in_.offset();
        const std::uint8_t tag = in_.u8();
        if (tag == kTagNull)
            return nullptr;
        if (tag == kTagReference)
            throw StreamError(ResultStatus::BadContent, tagOffset,
                              "object references are not supported");
        if (tag != kTagNew)
            throw StreamError(ResultStatus::BadContent, tagOffset,
                              "bad object tag " + std::to_string(tag));
        in_.expectByte('[', "object record expected");
        const std::size_t nameOffset = in_.offset();
        const std::string name = in_.str();
        std::unique_ptr<ObjectBase> object;
        if (name == "TextObject") {
            auto text = std::make_unique<TextObject>();
            readTextFields(*text, recordVersion(name, kTextObjectVersion));
            object = std::move(text);
        } else if (name == "MarkerObject") {
            auto marker = std::make_unique<MarkerObject>();
            // Only version 1 of MarkerObject exists, so its version is checked but not otherwise
            // used.
            recordVersion(name, kMarkerObjectVersion);
            readMarkerFields(*marker);
            object = std::move(marker);
        } else if (name == "ArcObject") {
            auto arc = std::make_unique<ArcObject>();
            readArcFields(*arc, recordVersion(name, kArcObjectVersion));
            object = std::move(arc);
        } else {
            throw StreamError(ResultStatus::BadContent, nameOffset,
                              "unexpected class '" + name + "'");
        }
        // Each object record must end with ']', which writeObject writes after the fields.
        in_.expectByte(']', "record not closed by ']'");
        return object;
    }

    // Fields are read in the order writeTextFields writes them; selection is never restored from a
    // file.
    void readObjectBaseFields(ObjectBase& object) {
        virtualBasePart(kObjectBaseVersion, "ObjectBase");
        object.bounds.left = in_.i32();
        object.bounds.top = in_.i32();
        object.bounds.right = in_.i32();
        object.bounds.bottom = in_.i32();
        object.automatic = in_.bool32();
        object.selected = false;
    }

    // Version 1 text records store only the characters; from version 2 a style string and an
    // alignment follow.
    void readTextFields(TextObject& text, std::uint32_t version) {
        readObjectBaseFields(text);
        if (version >= 2) {
            std::string chars = in_.str();
            std::string styles = in_.str();
            // The style string is padded with plain style or truncated to match the characters,
            // e.g. five characters with three styles gain two plain entries.
            styles.resize(chars.size(), char(StyleText::kPlain));
            text.text = StyleText(std::move(chars), std::move(styles));
            text.alignment = in_.u16();
        } else {
            text.text = StyleText(in_.str());
        }
        // The font comes last in every text record version.
        text.font = in_.font();
    }

    // A marker record embeds its TextObject part with that part's own version number, read by
    // basePartVersion, before the marker fields.
    void readMarkerFields(MarkerObject& marker) {
        readTextFields(marker, basePartVersion(kTextObjectVersion, "TextObject"));
        marker.position = in_.i32();
        marker.sitePoint = in_.point();
        marker.labelPoint = in_.point();
        marker.elbowPoint = in_.point();
        marker.sitePosition = in_.i32();
        marker.siteLength = in_.i32();
        marker.enzymeIndex = in_.i32();
    }

    // An arc record puts a MarkerObject version ahead of the marker part, so an arc carries three
    // nested part versions.
    void readArcFields(ArcObject& arc, std::uint32_t version) {
        basePartVersion(kMarkerObjectVersion, "MarkerObject");
        readMarkerFields(arc);
        arc.length = in_.i32();
        arc.width = in_.i32();
        arc.fill = in_.i32();
        arc.arrowheads = in_.i32();
        arc.color = in_.colour();
        // Version 1 arc records have no arrowhead width and get 200.
        arc.arrowheadWidth = version >= 2 ? in_.i32() : 200;
    }

    // Records the record version in the options, then reads the options in writeOptions order
    // after the geometry and sequence flag.
    bool readCurrentHeader(PlasmidManager& plasmid, std::uint32_t version) {
        PlasmidOptions& options = plasmid.options;
        options.version = version;
        plasmid.length = readPlasmidLength();
        plasmid.center = in_.point();
        plasmid.extent = in_.size();
        plasmid.linear = in_.bool32();
        const bool hasSequence = in_.bool32();
        // Version 4 records carry three fonts and a flag that are read and discarded to keep the
        // stream aligned.
        if (version == 4) {
            for (int i = 0; i < 3; ++i)
                in_.font();
            in_.bool32();
        }
        options.preciseMarkers = in_.bool32();
        options.arcsOutside = in_.bool32();
        options.boxPrintout = in_.bool32();
        options.markerNumberedLabels = in_.bool32();
        options.arcNumberedLabels = in_.bool32();
        options.opaqueBackground = in_.bool32();
        options.radius = in_.i32();
        options.outerRadius = in_.i32();
        options.innerRadius = in_.i32();
        options.plasmidLineWidth = in_.i32();
        options.markerLineWidth = in_.i32();
        options.arcLineWidth = in_.i32();
        options.markerColor = in_.colour();
        options.arcLineColor = in_.colour();
        options.arcOutlineColor = in_.colour();
        options.plasmidLineColor = in_.colour();
        options.backgroundColor = in_.colour();
        return hasSequence;
    }

    // Versions 1 to 3: the options interleave with the geometry, and the later fields depend on
    // the version.
    bool readOldHeader(PlasmidManager& plasmid, std::uint32_t version) {
        PlasmidOptions& options = plasmid.options;
        plasmid.length = readPlasmidLength();
        options.radius = in_.i32();
        options.outerRadius = in_.i32();
        options.innerRadius = in_.i32();
        plasmid.center = in_.point();
        plasmid.extent = in_.size();
        options.boxPrintout = in_.bool32();
        options.markerNumberedLabels = in_.bool32();
        plasmid.linear = in_.bool32();
        const bool hasSequence = in_.bool32();
        options.arcsOutside = in_.bool32();
        options.preciseMarkers = in_.bool32();
        // From version 2 one stored line width sets all three widths, the arc width at one and a
        // half times the plasmid width; version 2 values are first multiplied by 20, e.g. stored 2
        // gives 40 and 60. Version 3 then overwrites the marker and arc widths.
        if (version >= 2) {
            std::int64_t lineWidth = in_.i32();
            if (version == 2)
                lineWidth *= 20;
            options.plasmidLineWidth = clampToInt32(lineWidth);
            options.arcLineWidth = clampToInt32(lineWidth * 3 / 2);
            options.markerLineWidth = options.plasmidLineWidth;
        } else {
            options.plasmidLineWidth = 20;
            options.arcLineWidth = 30;
            options.markerLineWidth = 20;
        }
        // Only version 3 stores colours; older versions get black lines on white, and arc labels
        // follow the marker label setting.
        if (version == 3) {
            for (int i = 0; i < 3; ++i)
                in_.font();
            options.markerLineWidth = in_.i32();
            options.arcLineWidth = in_.i32();
            options.arcNumberedLabels = in_.bool32();
            options.plasmidLineColor = in_.colour();
            options.markerColor = in_.colour();
            options.arcLineColor = in_.colour();
            options.arcOutlineColor = in_.colour();
            options.backgroundColor = in_.colour();
            options.opaqueBackground = in_.bool32();
        } else {
            options.arcNumberedLabels = options.markerNumberedLabels;
            options.plasmidLineColor = kBlack;
            options.markerColor = kBlack;
            options.arcLineColor = kBlack;
            options.arcOutlineColor = kBlack;
            options.backgroundColor = kWhite;
            options.opaqueBackground = false;
        }
        return hasSequence;
    }

    // Layout: status, base count, a reserved value, the feature count, then the bases followed by
    // one extra byte, three strings, and the features.
    std::unique_ptr<SequenceData> readSequence() {
        auto sequence = std::make_unique<SequenceData>();
        sequence->status = in_.i32();
        const std::size_t lengthOffset = in_.offset();
        const std::int32_t length = in_.i32();
        if (length < 0)
            throw StreamError(ResultStatus::BadContent, lengthOffset, "negative sequence length");
        sequence->reserved = in_.i32();
        const std::uint32_t featureCount = in_.u32();
        if (length != 0) {
            // The stored bases carry one trailing byte, which writeSequence writes as 0; it is
            // consumed but not kept. An empty sequence stores no bytes at all.
            const std::string_view stored = in_.bytes(std::size_t(length) + 1);
            sequence->bases.assign(stored.substr(0, std::size_t(length)));
        }
        // A sequence read from a file is marked for rescanning only when it has bases.
        sequence->rescanNeeded = length != 0;
        sequence->name = in_.str();
        sequence->definition = in_.str();
        sequence->accession = in_.str();
        for (std::uint32_t i = 0; i < featureCount; ++i)
            sequence->features.push_back(readFeature());
        return sequence;
    }

    // A feature stores its key, position count, complement value, up to Feature::kMaxPositions
    // positions and four strings.
    Feature readFeature() {
        Feature feature;
        feature.key = in_.i32();
        const std::size_t countOffset = in_.offset();
        feature.count = in_.u32();
        // The count is checked before the loop so positions can't be written past the fixed array.
        if (feature.count > Feature::kMaxPositions)
            throw StreamError(ResultStatus::BadContent, countOffset,
                              "feature with more than 10 positions");
        feature.complement = in_.i32();
        for (std::uint32_t i = 0; i < feature.count; ++i)
            feature.positions[i] = in_.i32();
        feature.product = in_.str();
        feature.standardName = in_.str();
        feature.note = in_.str();
        feature.locationText = in_.str();
        return feature;
    }

    /// Files before version 3 kept coordinates in hundred-thousandths of the map width, with
    /// the centre at 500.
    static void convertOldCoordinates(PlasmidManager& plasmid) {
        // Every old value v becomes v times extent.cx times 1440 divided by 100000, in 64 bits and
        // clamped; coordinates are first shifted by 500. E.g. extent.cx 100 gives scale 144000, so
        // coordinate 1000 becomes 720 and length 50000 becomes 72000.
        const std::int64_t scale = std::int64_t(plasmid.extent.cx) * 1440;
        auto length = [scale](std::int32_t v) { return clampToInt32(v * scale / 100000); };
        auto coordinate = [scale](std::int32_t v) {
            return clampToInt32((std::int64_t(v) - 500) * scale / 100000);
        };
        auto point = [&](Point& p) {
            p.x = coordinate(p.x);
            p.y = coordinate(p.y);
        };
        PlasmidOptions& options = plasmid.options;
        options.radius = length(options.radius);
        options.outerRadius = length(options.outerRadius);
        options.innerRadius = length(options.innerRadius);
        // extent.cx is converted only after scale was taken from its old value.
        plasmid.extent.cx = length(plasmid.extent.cx);
        plasmid.extent.cy = length(plasmid.extent.cy);
        point(plasmid.center);
        for (const auto& object : plasmid.objects()) {
            Rect& b = object->bounds;
            b.left = coordinate(b.left);
            b.top = coordinate(b.top);
            b.right = coordinate(b.right);
            b.bottom = coordinate(b.bottom);
            // Every object is treated as a TextObject for its font size, since markers and arcs
            // are read through readTextFields too; sizes are made non-negative with llabs before
            // scaling.
            auto* text = static_cast<TextObject*>(object.get());
            text->font.size =
                clampToInt32(std::llabs(std::int64_t(text->font.size)) * scale / 100000);
            // Plain texts have no points, so only markers and arcs go on.
            if (object->kind() == ObjectKind::Text)
                continue;
            auto* marker = static_cast<MarkerObject*>(object.get());
            point(marker->sitePoint);
            point(marker->labelPoint);
            point(marker->elbowPoint);
            if (object->kind() == ObjectKind::Arc) {
                auto* arc = static_cast<ArcObject*>(object.get());
                arc->width = length(arc->width);
            }
        }
    }

    StreamReader in_;
    // Byte offset of the plasmid length field, set by readPlasmidLength and used by
    // checkSequenceMatchesLength.
    std::size_t lengthOffset_ = 0;
};

/// Writes the newest versions of every record.
class PlasmidStreamWriter {
  public:
    // Writes fields in the order the reader's version-4-and-later path reads them, ending with the
    // closing ']' of the PlasmidManager record; feature details are appended separately by
    // writePlasmid.
    std::string write(const PlasmidManager& plasmid) {
        out_.header();
        recordStart("PlasmidManager", kPlasmidManagerVersion);
        // The ObjectManager base part: a new-tag and its version, matched by virtualBasePart on
        // reading.
        virtualBasePart(kObjectManagerVersion);
        out_.u32(static_cast<std::uint32_t>(plasmid.objectCount()));
        for (const auto& object : plasmid.objects())
            writeObject(*object);
        out_.i32(plasmid.length);
        out_.point(plasmid.center);
        out_.size(plasmid.extent);
        out_.bool32(plasmid.linear);
        // The sequence flag is written before the options, as readCurrentHeader expects.
        out_.bool32(plasmid.sequence != nullptr);
        writeOptions(plasmid.options);
        if (plasmid.sequence)
            writeSequence(*plasmid.sequence);
        out_.u8(']');
        return out_.take();
    }

  private:
    void recordStart(const char* className, std::uint32_t version) {
        out_.u8('[');
        out_.str(className);
        out_.u32(version);
    }

    void virtualBasePart(std::uint32_t version) {
        out_.u8(kTagNew);
        out_.u32(version);
    }

    // Every object is written as a new inline record, never as a reference or null, so each of the
    // objectCount() entries yields an object on reading.
    void writeObject(const ObjectBase& object) {
        out_.u8(kTagNew);
        switch (object.kind()) {
        case ObjectKind::Text:
            recordStart("TextObject", kTextObjectVersion);
            writeTextFields(static_cast<const TextObject&>(object));
            break;
        case ObjectKind::Marker:
            recordStart("MarkerObject", kMarkerObjectVersion);
            writeMarkerFields(static_cast<const MarkerObject&>(object));
            break;
        case ObjectKind::Arc:
            recordStart("ArcObject", kArcObjectVersion);
            writeArcFields(static_cast<const ArcObject&>(object));
            break;
        }
        out_.u8(']');
    }

    void writeTextFields(const TextObject& text) {
        virtualBasePart(kObjectBaseVersion);
        out_.i32(text.bounds.left);
        out_.i32(text.bounds.top);
        out_.i32(text.bounds.right);
        out_.i32(text.bounds.bottom);
        out_.bool32(text.automatic);
        out_.str(text.text.text);
        // Styles are padded or cut to the text length, so the stored pair always has equal
        // lengths.
        std::string styles = text.text.styles;
        styles.resize(text.text.text.size(), char(StyleText::kPlain));
        out_.str(styles);
        out_.u16(text.alignment);
        out_.font(text.font);
    }

    void writeMarkerFields(const MarkerObject& marker) {
        // Nested part version, read back by basePartVersion in readMarkerFields.
        out_.u32(kTextObjectVersion);
        writeTextFields(marker);
        out_.i32(marker.position);
        out_.point(marker.sitePoint);
        out_.point(marker.labelPoint);
        out_.point(marker.elbowPoint);
        out_.i32(marker.sitePosition);
        out_.i32(marker.siteLength);
        out_.i32(marker.enzymeIndex);
    }

    void writeArcFields(const ArcObject& arc) {
        out_.u32(kMarkerObjectVersion);
        writeMarkerFields(arc);
        out_.i32(arc.length);
        out_.i32(arc.width);
        out_.i32(arc.fill);
        out_.i32(arc.arrowheads);
        out_.colour(arc.color);
        out_.i32(arc.arrowheadWidth);
    }

    void writeOptions(const PlasmidOptions& options) {
        out_.bool32(options.preciseMarkers);
        out_.bool32(options.arcsOutside);
        out_.bool32(options.boxPrintout);
        out_.bool32(options.markerNumberedLabels);
        out_.bool32(options.arcNumberedLabels);
        out_.bool32(options.opaqueBackground);
        out_.i32(options.radius);
        out_.i32(options.outerRadius);
        out_.i32(options.innerRadius);
        out_.i32(options.plasmidLineWidth);
        out_.i32(options.markerLineWidth);
        out_.i32(options.arcLineWidth);
        out_.colour(options.markerColor);
        out_.colour(options.arcLineColor);
        out_.colour(options.arcOutlineColor);
        out_.colour(options.plasmidLineColor);
        out_.colour(options.backgroundColor);
    }

    void writeSequence(const SequenceData& sequence) {
        out_.i32(sequence.status);
        out_.i32(sequence.length());
        out_.i32(sequence.reserved);
        out_.u32(static_cast<std::uint32_t>(sequence.features.size()));
        // An empty sequence writes no bytes and no terminator; otherwise the bases and one 0 byte,
        // which readSequence consumes as the extra byte.
        if (sequence.length() != 0) {
            out_.bytes(sequence.bases);
            out_.u8(0);
        }
        out_.str(sequence.name);
        out_.str(sequence.definition);
        out_.str(sequence.accession);
        for (const Feature& feature : sequence.features)
            writeFeature(feature);
    }

    void writeFeature(const Feature& feature) {
        out_.i32(feature.key);
        // Clamped to the same bound the reader enforces, so a written feature stays readable;
        // positions beyond it are dropped.
        const std::uint32_t count = std::min(feature.count, Feature::kMaxPositions);
        out_.u32(count);
        out_.i32(feature.complement);
        for (std::uint32_t i = 0; i < count; ++i)
            out_.i32(feature.positions[i]);
        out_.str(feature.product);
        out_.str(feature.standardName);
        out_.str(feature.note);
        out_.str(feature.locationText);
    }

    StreamWriter out_;
};

/// What a salvaged read dropped of the damaged block, for the user.
std::string droppedDetails(const FeatureDetailsRead& details, std::size_t featureCount) {
    // Builds the warning from the details outcome; featuresRead is how many features got their
    // details before the damage.
    std::string text = "salvaged: " + details.outcome.reasonWithPlace() + "; ";
    if (details.featuresRead >= featureCount)
        return text + "no feature lost anything";
    // E.g. featuresRead 3 of 5 features names "features 4 to 5"; featuresRead 4 of 5 names
    // "feature 5".
    const std::string which = details.featuresRead + 1 == featureCount
                                  ? "feature " + std::to_string(featureCount)
                                  : "features " + std::to_string(details.featuresRead + 1) +
                                        " to " + std::to_string(featureCount);
    return text + "the " + details.damagedBlock + " of " + which + " are dropped";
}

} // namespace

// Parses into a fresh plasmid, so on any failure the caller's plasmid is left as it was; on
// success returns the end offset and record version.
Result readPlasmid(std::string_view bytes, PlasmidManager& plasmid,
                   const PlasmidReadOptions& options) {
    PlasmidManager fresh;
    PlasmidStreamReader reader(bytes);
    std::uint32_t version = 0;
    try {
        version = reader.readDocument(fresh);
    } catch (const StreamError& error) {
        // StreamError carries the status and offset of the failing field.
        return Result::failure(error.status, error.offset, error.what());
    }
    // End of the PlasmidManager record; feature details, if any, start here.
    std::size_t end = reader.offset();
    std::vector<std::string> warnings;
    if (fresh.sequence) {
        std::vector<Feature>& features = fresh.sequence->features;
        // Details are read only when there is a sequence, matching writePlasmid, which appends
        // them only then.
        FeatureDetailsRead details = readFeatureDetails(bytes.substr(end), features);
        if (!details.outcome) {
            // The details offset is relative to the substring, so end is added to make it relative
            // to the whole input.
            details.outcome.offset = *details.outcome.offset + end;
            // Without salvage the whole read fails; with it a warning describing what was dropped
            // is added and the read goes on.
            if (!options.salvage)
                return details.outcome;
            warnings.push_back(droppedDetails(details, features.size()));
        }
        // Still advanced after a salvaged read, by however many bytes the details reader reports.
        end += details.length;
    }
    // Only now does the caller's plasmid change.
    plasmid.takeContentsFrom(fresh);
    // Arcs are recomputed after every read; labels are laid out only when arcs sit outside.
    plasmid.recomputeAllArcs();
    if (plasmid.options.arcsOutside)
        plasmid.layoutAllLabels();
    Result done = Result::success(end, version);
    done.warnings = std::move(warnings);
    return done;
}

Result readPlasmidFile(const std::string& path, PlasmidManager& plasmid,
                       const PlasmidReadOptions& options) {
    // Reads the file, bounded by kMaxPlasmidFileBytes, and parses its bytes with readPlasmid.
    return readFileWith(path, kMaxPlasmidFileBytes, [&](std::string_view bytes) {
        return readPlasmid(bytes, plasmid, options);
    });
}

// The stream and the feature-details block are concatenated, the inverse of readPlasmid reading
// the block from the stream's end offset.
std::string writePlasmid(const PlasmidManager& plasmid) {
    std::string bytes = PlasmidStreamWriter().write(plasmid);
    if (plasmid.sequence)
        bytes += writeFeatureDetails(plasmid.sequence->features);
    return bytes;
}

Result writePlasmidFile(const std::string& path, const PlasmidManager& plasmid) {
    // Serialises fully in memory before writeFileSafely is called with the bytes.
    return writeFileSafely(path, writePlasmid(plasmid));
}

} // namespace orbicle
