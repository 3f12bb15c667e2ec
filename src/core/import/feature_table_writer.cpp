#include "core/import/feature_table_writer.h"

#include "core/import/genbank_location.h"
#include "core/model/text_chars.h"

#include <algorithm>
#include <array>

namespace orbicle {

namespace {

constexpr std::size_t kLineWidth = 79;

struct Stretch {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool complement = false;
};

std::string stretchText(const Stretch& stretch) {
    return std::to_string(stretch.first) + ".." + std::to_string(stretch.last);
}

/// The location text as read, when parsing it again on this sequence gives the feature's
/// present stretches exactly; empty otherwise (the sequence was edited, or nothing was read).
/// A range across the origin written as one ("3922..2") is no location of the INSDC grammar
/// and is written again as a join.
std::string locationAsRead(const Feature& feature, std::int32_t length, bool circular) {
    if (feature.locationText.empty())
        return {};
    const bool acrossOrigin = feature.count == 2 && feature.positions[1] < feature.positions[0];
    if (acrossOrigin && feature.locationText.find(',') == std::string::npos)
        return {};
    Feature probe;
    const std::string problem =
        applyFeatureLocation(probe, feature.locationText, {length, circular});
    if (!problem.empty() || probe.count != feature.count || probe.positions != feature.positions ||
        probe.complement != feature.complement || probe.parts != feature.parts)
        return {};
    std::string text;
    for (char c : feature.locationText)
        if (!isSpace(c))
            text.push_back(c);
    return text;
}

/// The feature's stretches, each running across the origin split in two.
std::vector<Stretch> stretchesOf(const Feature& feature, std::int32_t length) {
    std::vector<Stretch> stretches;
    for (const FeatureRange& range : feature.ranges(length)) {
        const bool complement = range.complement || feature.complement != 0;
        const std::int64_t last = std::int64_t(range.first) + range.length - 1;
        if (length > 0 && last > length) {
            stretches.push_back({range.first, length, complement});
            stretches.push_back({1, last - length, complement});
        } else {
            stretches.push_back({range.first, last, complement});
        }
    }
    return stretches;
}

std::string joined(const std::vector<Stretch>& stretches, bool strandOfEach) {
    std::string text;
    for (const Stretch& stretch : stretches) {
        if (!text.empty())
            text += ',';
        const bool complement = strandOfEach && stretch.complement;
        text += complement ? "complement(" + stretchText(stretch) + ")" : stretchText(stretch);
    }
    return stretches.size() > 1 ? "join(" + text + ")" : text;
}

/// A qualifier as it stands in the table: /name, /name=value or /name="value" with every
/// quote doubled; line ends in a value become spaces.
std::string qualifierText(const FeatureQualifier& qualifier) {
    std::string text = "/" + qualifier.name;
    if (qualifier.value.empty() && !qualifier.quoted)
        return text;
    text += '=';
    if (qualifier.quoted)
        text += '"';
    for (char c : qualifier.value) {
        if (c == '"' && qualifier.quoted)
            text += "\"\"";
        else
            text += (c == '\n' || c == '\r') ? ' ' : c;
    }
    if (qualifier.quoted)
        text += '"';
    return text;
}

/// Where the first line of a location ends when at most `width` characters fit: after the
/// last comma within them, else at `width`.
std::size_t locationLineEnd(std::string_view text, std::size_t width) {
    if (text.size() <= width)
        return text.size();
    const std::size_t at = text.rfind(',', width - 1);
    return at == std::string_view::npos ? width : at + 1;
}

/// Where the first line of a qualifier ends when at most `width` characters fit: at the last
/// space within them, else at `width`. A continuation line never starts with '/', which
/// readers could take for the next qualifier.
std::size_t qualifierLineEnd(std::string_view text, std::size_t width) {
    if (text.size() <= width)
        return text.size();
    for (std::size_t at = std::min(width, text.size() - 1); at > 0; --at)
        if (text[at] == ' ' && (at + 1 >= text.size() || text[at + 1] != '/'))
            return at;
    std::size_t end = width;
    while (end > 1 && text[end] == '/')
        --end;
    return end;
}

} // namespace

std::string featureLocation(const Feature& feature, std::int32_t length, bool circular) {
    if (feature.count == 0)
        return {};
    if (std::string asRead = locationAsRead(feature, length, circular); !asRead.empty())
        return asRead;
    if (feature.count == 1) {
        const std::string base = std::to_string(feature.positions[0]);
        return feature.complement != 0 ? "complement(" + base + ")" : base;
    }
    const std::vector<Stretch> stretches = stretchesOf(feature, length);
    if (stretches.empty())
        return {};
    const bool allComplement = std::all_of(stretches.begin(), stretches.end(),
                                           [](const Stretch& s) { return s.complement; });
    if (allComplement)
        return "complement(" + joined(stretches, false) + ")";
    return joined(stretches, true);
}

std::vector<FeatureQualifier> writtenQualifiers(const Feature& feature) {
    if (!feature.qualifiers.empty())
        return feature.qualifiers;
    std::vector<FeatureQualifier> qualifiers;
    const std::pair<const char*, const std::string*> fields[] = {
        {"label", &feature.label},        {"gene", &feature.gene},
        {"product", &feature.product},    {"standard_name", &feature.standardName},
        {"locus_tag", &feature.locusTag}, {"note", &feature.note}};
    for (const auto& [name, value] : fields)
        if (!value->empty())
            qualifiers.push_back({name, *value, true});
    return qualifiers;
}

namespace {

/// Which bytes are nucleotide codes, unknown bases or gaps, in either letter case.
constexpr std::array<bool, 256> nucleotideTable() {
    std::array<bool, 256> table{};
    for (const char c : std::string_view("ACGTURYSWKMBDHVNX-.")) {
        table[static_cast<unsigned char>(c)] = true;
        if (c >= 'A' && c <= 'Z')
            table[static_cast<unsigned char>(c - 'A' + 'a')] = true;
    }
    return table;
}

} // namespace

Result checkNucleotides(std::string_view bases, std::string_view format) {
    static constexpr std::array<bool, 256> kNucleotide = nucleotideTable();
    for (std::size_t i = 0; i < bases.size(); ++i) {
        const char c = bases[i];
        if (!kNucleotide[static_cast<unsigned char>(c)])
            return Result::failure(ResultStatus::Unsupported,
                                   "base " + std::to_string(i + 1) + " is '" + std::string(1, c) +
                                       "', no nucleotide: " + std::string(format) +
                                       " is written of DNA and RNA only");
    }
    return Result::success();
}

void appendBaseBlocks(std::string& out, std::string_view bases, std::size_t blockSize) {
    for (std::size_t at = 0; at < bases.size(); at += blockSize) {
        out += ' ';
        const std::size_t first = out.size();
        out.append(bases.substr(at, blockSize));
        std::transform(out.begin() + std::ptrdiff_t(first), out.end(),
                       out.begin() + std::ptrdiff_t(first), writtenBase);
    }
}

void FeatureTableWriter::append(std::string& out, const SequenceData& data, bool circular) const {
    for (const Feature& feature : data.features)
        appendFeature(out, feature, data.length(), circular);
}

void FeatureTableWriter::appendFeature(std::string& out, const Feature& feature,
                                       std::int32_t length, bool circular) const {
    const std::string location = featureLocation(feature, length, circular);
    if (location.empty())
        return;
    std::string key(feature.keyName());
    std::replace(key.begin(), key.end(), ' ', '_');
    std::string first = keyPrefix_ + key;
    first.resize(std::max(first.size() + 1, continuation_.size()), ' ');
    appendWrapped(out, location, first, true);
    for (const FeatureQualifier& qualifier : writtenQualifiers(feature))
        appendWrapped(out, qualifierText(qualifier), continuation_, false);
}

void FeatureTableWriter::appendWrapped(std::string& out, std::string_view text,
                                       std::string_view firstPrefix, bool breakAtCommas) const {
    std::string_view prefix = firstPrefix;
    do {
        const std::size_t width = kLineWidth > prefix.size() ? kLineWidth - prefix.size() : 1;
        const std::size_t end =
            breakAtCommas ? locationLineEnd(text, width) : qualifierLineEnd(text, width);
        out += prefix;
        out += text.substr(0, end);
        out += '\n';
        text.remove_prefix(end);
        // The space a line was broken at is the line end itself.
        if (!breakAtCommas && !text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        prefix = continuation_;
    } while (!text.empty());
}

} // namespace orbicle
