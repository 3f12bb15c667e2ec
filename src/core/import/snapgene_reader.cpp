/*
 * Parses a SnapGene file held in memory into a SequenceData. The bytes are first cut into packets
 * whose data stay views into the caller's bytes. The cookie packet must come first and declare
 * DNA. The single DNA packet then supplies bases and topology before any XML packet is read,
 * because feature and primer ranges are checked against that length and circularity. Features and
 * notes are read in file order and primer binding sites afterwards, each XML packet parsed and
 * handed to a member reader. The first failure SnapGeneReader records stops the run, and the
 * public readers then clear the data and its warnings.
 */
#include "core/import/snapgene_reader.h"

#include "core/import/genbank_location.h"
#include "core/import/xml_parser.h"
#include "core/model/feature_keys.h"
#include "core/model/file_io.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

namespace orbicle {

namespace {

// Each packet starts with one type byte and a 4-byte big-endian data length.
constexpr std::size_t kPacketHeaderSize = 5;
// startsLikeSnapGene needs kPacketHeaderSize plus these 8 characters, 13 bytes in all, before it
// can answer.
constexpr std::string_view kCookie = "SnapGene";
constexpr std::size_t kCookieSize = 14; ///< "SnapGene", the kind of sequence and two versions
constexpr std::uint8_t kDnaPacket = 0x00;
constexpr std::uint8_t kPrimersPacket = 0x05;
constexpr std::uint8_t kNotesPacket = 0x06;
constexpr std::uint8_t kCookiePacket = 0x09;
constexpr std::uint8_t kFeaturesPacket = 0x0A;
// Compared with the big-endian value in bytes 8 and 9 of the cookie data; any other kind is
// refused as Unsupported.
constexpr std::uint16_t kDnaSequenceKind = 1;

/// Packets of enzyme choices, display settings, history and alignments: nothing in them has a
/// place in a plasmid, so they are passed over without a warning.
bool isSettingsPacket(std::uint8_t type) {
    switch (type) {
    case 0x02:
    case 0x03:
    case 0x08:
    case 0x0D:
    case 0x0E:
    case 0x11:
    case 0x1C:
        return true;
    default:
        return false;
    }
}

// One packet as splitPackets found it; data views the caller's bytes, so a Packet is usable only
// while those bytes live.
struct Packet {
    std::uint8_t type = 0;
    std::uint64_t offset = 0; ///< of the type byte
    std::string_view data;
};

// Reads the first four bytes, most significant first: bytes 00 00 01 02 give 258. splitPackets
// always passes four, having checked that a whole header remains.
std::uint32_t bigEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

// Names used in every error and warning; a type without a name shows its decimal value, as "packet
// of type 7".
std::string packetName(std::uint8_t type) {
    switch (type) {
    case kDnaPacket:
        return "DNA packet";
    case kPrimersPacket:
        return "primers packet";
    case kNotesPacket:
        return "notes packet";
    case kCookiePacket:
        return "cookie packet";
    case kFeaturesPacket:
        return "features packet";
    default:
        return "packet of type " + std::to_string(type);
    }
}

// Gives text such as "features packet at byte 1234", the offset being that of the type byte.
std::string describePacket(const Packet& packet) {
    return packetName(packet.type) + " at byte " + std::to_string(packet.offset);
}

/// Text without HTML tags, the few entities HTML text uses made characters.
std::string withoutHtml(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // A '<' with no later '>' is kept as a character, so "a < b" survives.
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        plain.push_back(text[i++]);
    }
    // &amp; comes last so an escaped entity is decoded once: "&amp;lt;" holds no "&lt;" until the
    // last pass makes it "&lt;", which then stays as text.
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&lt;", '<'},    {"&gt;", '>'},   {"&quot;", '"'},
        {"&apos;", '\''}, {"&nbsp;", ' '}, {"&amp;", '&'}};
    // Each search resumes one past the character just written, so a replacement is never matched
    // again in the same pass.
    for (const auto& [entity, character] : kEntities)
        for (std::size_t at = plain.find(entity); at != std::string::npos;
             at = plain.find(entity, at + 1))
            plain.replace(at, entity.size(), 1, character);
    return plain;
}

/// A run of decimal digits as a number, or -1 when it is none.
std::int64_t parseCount(std::string_view digits) {
    // Ten digits at most keep the value below 10^10, well inside int64_t, so no overflow check is
    // needed; "12a" and "" both give -1.
    constexpr std::size_t kMostDigits = 10;
    if (digits.empty() || digits.size() > kMostDigits)
        return -1;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// One base prints as a single position (7), a longer stretch as first..last (5..9).
std::string stretchText(std::int64_t first, std::int64_t last) {
    if (first == last)
        return std::to_string(first);
    return std::to_string(first) + ".." + std::to_string(last);
}

/// Keeps a qualifier in the feature's list, and the first value of each the model names in
/// its field.
void addQualifier(Feature& feature, std::string_view name, std::string value, bool quoted) {
    // Every qualifier is kept in order, duplicates included; only the first value of product,
    // standard_name, note, label, gene or locus_tag reaches its field, and later values stay in
    // the list alone.
    feature.qualifiers.push_back({std::string(name), value, quoted});
    std::string* field = nullptr;
    if (name == "product")
        field = &feature.product;
    else if (name == "standard_name")
        field = &feature.standardName;
    else if (name == "note")
        field = &feature.note;
    else if (name == "label")
        field = &feature.label;
    else if (name == "gene")
        field = &feature.gene;
    else if (name == "locus_tag")
        field = &feature.locusTag;
    if (field != nullptr && field->empty())
        *field = std::move(value);
}

std::string fileStem(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    return name;
}

// Holds one read: data_ and warnings_ belong to the caller, packets_ views the bytes given to run,
// and failure_ records the first error. Members report failure through fail and ok() rather than
// through return values, so callers check ok() after each step.
class SnapGeneReader {
  public:
    SnapGeneReader(SequenceData& data, std::vector<GenBankWarning>& warnings)
        : data_(data), warnings_(warnings) {}

    Result run(std::string_view bytes, const std::string& sourceName) {
        // Order matters: readCookie reads packets_.front(), which a successful splitPackets of
        // nonempty bytes guarantees, and readDna must set bases and topology before any range is
        // checked.
        if (!splitPackets(bytes) || !readCookie() || !readDna())
            return std::move(failure_);
        for (const Packet& packet : packets_) {
            if (packet.type == kFeaturesPacket)
                readXmlPacket(packet, &SnapGeneReader::readFeatures);
            else if (packet.type == kNotesPacket)
                readXmlPacket(packet, &SnapGeneReader::readNotes);
            else if (packet.type != kDnaPacket && packet.type != kCookiePacket &&
                     packet.type != kPrimersPacket && !isSettingsPacket(packet.type))
                warnings_.push_back({0, describePacket(packet) + " (" +
                                            std::to_string(packet.data.size()) +
                                            " bytes) is unknown and was skipped"});
            if (!ok())
                return std::move(failure_);
        }
        // Primer binding sites follow the features wherever their packet stands.
        for (const Packet& packet : packets_)
            if (packet.type == kPrimersPacket &&
                !readXmlPacket(packet, &SnapGeneReader::readPrimers))
                return std::move(failure_);
        // A notes packet may have set the name; otherwise the stem of the source name serves, and
        // the definition falls back to the name.
        if (data_.name.empty())
            data_.name = fileStem(sourceName);
        if (data_.definition.empty())
            data_.definition = data_.name;
        return Result::success(bytes.size());
    }

  private:
    using XmlPacketReader = void (SnapGeneReader::*)(const Packet&, const XmlElement&);

    // A read is still going while failure_ holds the NotDone status.
    bool ok() const { return failure_.status == ResultStatus::NotDone; }

    // Only the first failure is kept and later calls change nothing, so the reported offset is
    // where reading first went wrong.
    void fail(ResultStatus why, std::uint64_t at, std::string what) {
        if (ok())
            failure_ = Result::failure(why, at, std::move(what));
    }

    void failIn(const Packet& packet, std::string what) {
        fail(ResultStatus::BadContent, packet.offset, describePacket(packet) + ": " + what);
    }

    bool splitPackets(std::string_view bytes) {
        if (bytes.empty()) {
            fail(ResultStatus::UnexpectedEnd, 0, "the file is empty");
            return false;
        }
        std::uint64_t at = 0;
        while (at < bytes.size()) {
            const std::uint64_t left = bytes.size() - at;
            if (left < kPacketHeaderSize) {
                fail(ResultStatus::UnexpectedEnd, at,
                     "the header of the packet at byte " + std::to_string(at) + " is cut short");
                return false;
            }
            Packet packet;
            packet.type = static_cast<std::uint8_t>(bytes[at]);
            packet.offset = at;
            const std::uint32_t length = bigEndian32(bytes.substr(at + 1, 4));
            // Comparing with the bytes left after the header, rather than computing at + 5 +
            // length, keeps a huge declared length from overflowing: with 20 bytes left, a length
            // of 16 fails since only 15 remain.
            if (length > left - kPacketHeaderSize) {
                fail(ResultStatus::UnexpectedEnd, at,
                     describePacket(packet) + " declares " + std::to_string(length) +
                         " bytes of data; " + std::to_string(left - kPacketHeaderSize) + " remain");
                return false;
            }
            packet.data = bytes.substr(at + kPacketHeaderSize, length);
            packets_.push_back(packet);
            at += kPacketHeaderSize + length;
        }
        return true;
    }

    bool readCookie() {
        const Packet& cookie = packets_.front();
        // Any first packet that is not a cookie naming SnapGene is reported at offset 0, as the
        // file then is no SnapGene file at all.
        if (cookie.type != kCookiePacket || cookie.data.substr(0, kCookie.size()) != kCookie) {
            fail(ResultStatus::BadContent, 0, "not a SnapGene file: it starts with no cookie");
            return false;
        }
        // Checked after the name, so a cookie that merely starts right but is too short is
        // reported against its packet; bytes 8 and 9 are read only once 14 are known to exist.
        if (cookie.data.size() < kCookieSize) {
            failIn(cookie, "it holds " + std::to_string(cookie.data.size()) + " bytes, not " +
                               std::to_string(kCookieSize));
            return false;
        }
        const auto kind =
            static_cast<std::uint16_t>((static_cast<unsigned char>(cookie.data[8]) << 8) |
                                       static_cast<unsigned char>(cookie.data[9]));
        if (kind != kDnaSequenceKind) {
            fail(ResultStatus::Unsupported, cookie.offset,
                 "the file holds no DNA (sequence kind " + std::to_string(kind) + ")");
            return false;
        }
        return true;
    }

    bool readDna() {
        const Packet* dna = nullptr;
        // packets_ no longer changes after splitPackets, so pointing into it stays valid.
        for (const Packet& packet : packets_) {
            if (packet.type != kDnaPacket)
                continue;
            if (dna != nullptr) {
                failIn(packet, "the file holds a second DNA packet");
                return false;
            }
            dna = &packet;
        }
        if (dna == nullptr) {
            fail(ResultStatus::BadContent, packets_.back().offset, "the file holds no DNA packet");
            return false;
        }
        // The first data byte holds the flags, so an empty packet has none; the bases must fit an
        // int32 length.
        if (dna->data.empty() || dna->data.size() - 1 > INT32_MAX) {
            failIn(*dna, dna->data.empty() ? "it holds no flags" : "the sequence is too long");
            return false;
        }
        const std::string_view bases = dna->data.substr(1);
        for (std::size_t i = 0; i < bases.size(); ++i) {
            const char c = bases[i];
            // Only ASCII letters pass. The error offset adds header, flag byte and index, while
            // the message counts bases from 1: a digit as third base is "byte 3", at packet offset
            // + 5 + 1 + 2.
            if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
                fail(ResultStatus::BadContent, dna->offset + kPacketHeaderSize + 1 + i,
                     describePacket(*dna) + ": byte " + std::to_string(i + 1) +
                         " of the sequence is no base");
                return false;
            }
        }
        data_.bases.assign(bases);
        // Only bit 0 of the flags decides topology; the other bits are ignored.
        data_.circular = (static_cast<unsigned char>(dna->data[0]) & 0x01) != 0;
        data_.linear = !data_.circular;
        return true;
    }

    bool readXmlPacket(const Packet& packet, XmlPacketReader read) {
        const XmlParseResult xml = parseXml(packet.data);
        if (!xml) {
            // The parser's offset counts within the packet data, and adding the packet offset and
            // header makes it a file offset. An XML that ends early is reported as BadContent,
            // since the packet itself was complete by its declared length.
            const std::uint64_t inData = xml.outcome.offset.value_or(0);
            fail(xml.outcome.status == ResultStatus::UnexpectedEnd ? ResultStatus::BadContent
                                                                   : xml.outcome.status,
                 packet.offset + kPacketHeaderSize + inData,
                 describePacket(packet) + ": " + xml.outcome.reason + " at byte " +
                     std::to_string(inData) + " of its XML");
            return false;
        }
        (this->*read)(packet, xml.root);
        // Member readers report only through fail, so success is read back from ok().
        return ok();
    }

    /// A segment range "first-last" as location text, checked against the bases.
    std::optional<std::string> rangeText(const Packet& packet, std::string_view range) {
        // Without a dash the whole text goes to first and last becomes -1, so "12" is rejected as
        // not first-last.
        const std::size_t dash = range.find('-');
        const std::int64_t first = parseCount(range.substr(0, dash));
        const std::int64_t last =
            dash == std::string_view::npos ? -1 : parseCount(range.substr(dash + 1));
        const std::int64_t length = data_.length();
        const std::string quotedRange = "range \"" + std::string(range) + "\"";
        if (first < 0 || last < 0) {
            failIn(packet, quotedRange + " is not first-last");
            return std::nullopt;
        }
        // Positions count from 1, so 0 or anything past the length fails.
        if (first < 1 || last < 1 || first > length || last > length) {
            failIn(packet, quotedRange + " lies outside the " + std::to_string(length) + " bases");
            return std::nullopt;
        }
        if (last >= first)
            return stretchText(first, last);
        // A last below the first wraps the origin: on a circular sequence of 100 bases, "95-5"
        // yields "95..100,1..5".
        if (!data_.circular) {
            failIn(packet, quotedRange + " runs across the origin of a linear sequence");
            return std::nullopt;
        }
        return stretchText(first, length) + "," + stretchText(1, last);
    }

    /// Sets the location from stretches as GenBank writes them, separated by commas.
    void applyLocation(const Packet& packet, Feature& feature, const std::string& stretches,
                       bool reverse) {
        // A comma means several stretches: "95..100,1..5" on the reverse strand becomes
        // complement(join(95..100,1..5)). applyFeatureLocation returns an empty string on success
        // and otherwise the problem, which fails the packet.
        const bool several = stretches.find(',') != std::string::npos;
        std::string text = several ? "join(" + stretches + ")" : stretches;
        if (reverse)
            text = "complement(" + text + ")";
        const std::string problem =
            applyFeatureLocation(feature, text, {data_.length(), data_.circular});
        if (!problem.empty())
            failIn(packet, problem);
    }

    std::optional<bool> isReverse(const Packet& packet, const XmlElement& feature) {
        const std::string* direction = feature.attribute("directionality");
        // Only "2" reverses; a missing attribute, "0", "1" or "3" keep the forward strand, and any
        // other value fails the packet.
        if (direction == nullptr || *direction == "0" || *direction == "1" || *direction == "3")
            return false;
        if (*direction == "2")
            return true;
        failIn(packet, "directionality \"" + *direction + "\" is none of 0 to 3");
        return std::nullopt;
    }

    void readFeatures(const Packet& packet, const XmlElement& root) {
        // Stops at the first feature that fails; the public reader then clears what was already
        // added.
        for (const XmlElement* element : root.childrenNamed("Feature")) {
            readFeature(packet, *element);
            if (!ok())
                return;
        }
    }

    void readFeature(const Packet& packet, const XmlElement& element) {
        const std::string* type = element.attribute("type");
        // A feature without a type attribute is read as misc_feature.
        const std::string key = type != nullptr ? withoutHtml(*type) : "misc_feature";
        const int row = findFeatureKey(key);
        // A known key marked as not kept drops the feature silently; an unknown key is stored as
        // misc_feature with its own text in keyText.
        if (row >= 0 && !kFeatureKeys[static_cast<std::size_t>(row)].kept)
            return;
        const std::optional<bool> reverse = isReverse(packet, element);
        if (!reverse)
            return;
        Feature feature;
        feature.key = row >= 0 ? row : kMiscFeatureKey;
        if (row < 0)
            feature.keyText = key;
        std::string stretches;
        std::size_t count = 0;
        for (const XmlElement* segment : element.childrenNamed("Segment")) {
            const std::string* segmentType = segment->attribute("type");
            // Gap segments add nothing to the location, so a feature made only of gaps fails as
            // having no segment.
            if (segmentType != nullptr && *segmentType == "gap")
                continue;
            const std::string* range = segment->attribute("range");
            if (range == nullptr) {
                failIn(packet, "a segment of feature \"" + key + "\" has no range");
                return;
            }
            const auto text = rangeText(packet, *range);
            if (!text)
                return;
            // Stretches are joined with commas in segment order: segments 1-10 and 20-30 give
            // "1..10,20..30".
            stretches += (count++ > 0 ? "," : "") + *text;
        }
        if (count == 0) {
            failIn(packet, "feature \"" + key + "\" has no segment");
            return;
        }
        applyLocation(packet, feature, stretches, *reverse);
        readQualifiers(element, feature);
        // The name becomes a label only when no Q element gave one, because addQualifier fills the
        // label field from the first label it sees.
        const std::string* name = element.attribute("name");
        if (name != nullptr && feature.label.empty())
            addQualifier(feature, "label", withoutHtml(*name), true);
        // A location error leaves ok() false, and the feature is then dropped.
        if (ok())
            data_.features.push_back(std::move(feature));
    }

    static void readQualifiers(const XmlElement& element, Feature& feature) {
        for (const XmlElement* qualifier : element.childrenNamed("Q")) {
            const std::string* name = qualifier->attribute("name");
            if (name == nullptr)
                continue;
            for (const XmlElement* value : qualifier->childrenNamed("V")) {
                // Each V gives one qualifier from the first attribute present among text, predef
                // and int; int values are marked unquoted.
                for (const std::string_view kind : {"text", "predef", "int"}) {
                    if (const std::string* text = value->attribute(kind); text != nullptr) {
                        addQualifier(feature, *name, withoutHtml(*text), kind != "int");
                        break;
                    }
                }
            }
        }
    }

    void readPrimers(const Packet& packet, const XmlElement& root) {
        // Looked up once; every binding site of every primer uses this key.
        const int key = findFeatureKey("primer_bind");
        for (const XmlElement* primer : root.childrenNamed("Primer")) {
            const std::string* name = primer->attribute("name");
            // sites is kept per primer, so the same site on two primers still gives two features.
            std::vector<std::pair<std::string, bool>> sites;
            for (const XmlElement* site : primer->childrenNamed("BindingSite")) {
                const std::string* location = site->attribute("location");
                const std::string* strand = site->attribute("boundStrand");
                if (location == nullptr) {
                    failIn(packet, "a binding site has no location");
                    return;
                }
                const auto text = rangeText(packet, *location);
                if (!text)
                    return;
                // A boundStrand of "1" means the reverse strand; a missing attribute or any other
                // value means forward.
                const bool reverse = strand != nullptr && *strand == "1";
                // A file may list one site twice (in full and simplified): one feature each.
                if (std::find(sites.begin(), sites.end(), std::pair(*text, reverse)) != sites.end())
                    continue;
                sites.emplace_back(*text, reverse);
                Feature feature;
                feature.key = key;
                applyLocation(packet, feature, *text, reverse);
                if (name != nullptr)
                    addQualifier(feature, "label", withoutHtml(*name), true);
                if (!ok())
                    return;
                data_.features.push_back(std::move(feature));
            }
        }
    }

    void readNotes(const Packet&, const XmlElement& root) {
        // A missing element reads as empty text; present ones have their HTML removed.
        const auto text = [&root](std::string_view name) {
            const XmlElement* element = root.child(name);
            return element != nullptr ? withoutHtml(element->text) : std::string();
        };
        // The name changes only when the file says "1"; the definition is always set here, from
        // Description or else Comments, and may stay empty for run to fill.
        if (text("UseCustomMapLabel") == "1")
            data_.name = text("CustomMapLabel");
        data_.definition = text("Description");
        if (data_.definition.empty())
            data_.definition = text("Comments");
        data_.accession = text("AccessionNumber");
    }

    SequenceData& data_;
    std::vector<GenBankWarning>& warnings_;
    std::vector<Packet> packets_;
    Result failure_;
};

} // namespace

// Needs the 5-byte header and the 8 characters of the name, 13 bytes, with a first byte of 9 and
// the name right after the length.
bool startsLikeSnapGene(std::string_view firstBytes) {
    return firstBytes.size() >= kPacketHeaderSize + kCookie.size() &&
           static_cast<std::uint8_t>(firstBytes[0]) == kCookiePacket &&
           firstBytes.substr(kPacketHeaderSize, kCookie.size()) == kCookie;
}

bool isSnapGeneFile(const std::string& path) {
    std::ifstream in;
    if (!openInputFile(in, path, kMaxSequenceFileBytes))
        return false;
    // Reads at most 13 bytes; a shorter file gives fewer, and the check then fails on size.
    std::string first(kPacketHeaderSize + kCookie.size(), '\0');
    in.read(first.data(), static_cast<std::streamsize>(first.size()));
    first.resize(static_cast<std::size_t>(in.gcount()));
    return startsLikeSnapGene(first);
}

GenBankReadResult readSnapGeneData(SequenceData& data, std::string_view bytes,
                                   const std::string& sourceName) {
    // data is cleared before reading so nothing of an earlier record mixes in, and again on
    // failure so a failed read leaves it empty with no warnings.
    clearSequenceData(data);
    GenBankReadResult result;
    try {
        result.outcome = SnapGeneReader(data, result.warnings).run(bytes, sourceName);
    } catch (const std::bad_alloc&) {
        result.outcome = Result::failure(ResultStatus::OutOfMemory, "out of memory");
    }
    if (!result) {
        clearSequenceData(data);
        result.warnings.clear();
        return result;
    }
    // These are set only once the reader has succeeded.
    data.status = 1;
    data.sourceFile = sourceName;
    data.rescanNeeded = true;
    return result;
}

GenBankReadResult readSnapGeneFile(SequenceData& data, const std::string& path) {
    std::vector<GenBankWarning> warnings;
    GenBankReadResult result;
    // The callback can return only a Result, so the warnings leave through a captured vector and
    // are kept only when the whole read succeeded; a failure of readFileWith itself also clears
    // data.
    result.outcome = readFileWith(path, kMaxSequenceFileBytes, [&](std::string_view bytes) {
        GenBankReadResult read = readSnapGeneData(data, bytes, path);
        warnings = std::move(read.warnings);
        return read.outcome;
    });
    if (!result)
        clearSequenceData(data);
    else
        result.warnings = std::move(warnings);
    return result;
}

} // namespace orbicle
