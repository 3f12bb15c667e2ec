#include "core/import/genbank_reader.h"

#include "core/import/genbank_feature_table.h"
#include "core/import/genbank_origin.h"
#include "core/import/genbank_records.h"
#include "core/import/genbank_tables.h"
#include "core/import/genbank_warning_list.h"
#include "core/import/sequence_file.h"
#include "core/import/sequence_loader.h"
#include "core/import/text_lines.h"
#include "core/model/text_chars.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

namespace orbicle {

namespace {

constexpr std::size_t kCollectLimit = 1000;
/// Header keywords start in the first twelve columns; text from column 13 on continues one.
constexpr std::size_t kContinuationColumn = 12;
/// Text kept of one header line.
constexpr std::size_t kMaxLineText = 120;

/// What the LOCUS line says of the record: its length (as written, and as a number when it is
/// one a sequence can have), whether it is a protein, and whether it is circular.
struct LocusFacts {
    std::string lengthText;
    std::optional<std::int64_t> length;
    bool protein = false;
    std::optional<bool> circular;
};

bool isSignedNumber(std::string_view word) {
    if (!word.empty() && (word.front() == '-' || word.front() == '+'))
        word.remove_prefix(1);
    return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

LocusFacts readLocusFacts(std::string_view locus) {
    LocusFacts facts;
    std::string_view previous;
    while (!locus.empty()) {
        while (!locus.empty() && isBlank(locus.front()))
            locus.remove_prefix(1);
        std::size_t end = 0;
        while (end < locus.size() && !isBlank(locus[end]))
            ++end;
        const std::string_view word = locus.substr(0, end);
        locus.remove_prefix(end);
        if ((word == "bp" || word == "aa") && isSignedNumber(previous)) {
            facts.protein = word == "aa";
            facts.lengthText.assign(previous);
            if (previous.front() != '-' && previous.size() <= 10)
                facts.length = std::stoll(std::string(previous));
        } else if (word == "circular") {
            facts.circular = true;
        } else if (word == "linear") {
            facts.circular = false;
        }
        previous = word;
    }
    return facts;
}

/// What is wrong with the length the LOCUS line gives, for a warning; empty when nothing is.
std::string locusLengthProblem(const LocusFacts& locus, std::int64_t bases) {
    if (locus.lengthText.empty())
        return {};
    if (!locus.length || *locus.length > INT32_MAX)
        return "the LOCUS line gives a length of " + locus.lengthText +
               " bases, which no sequence can have; the " + std::to_string(bases) +
               " bases read are kept";
    if (*locus.length != bases)
        return "the LOCUS line gives " + std::to_string(*locus.length) +
               " bases, the sequence holds " + std::to_string(bases);
    return {};
}

/// Reads one record line by line: the header fields by the keyword tables, the feature table
/// and the sequence by their own readers.
class GenBankReader {
  public:
    GenBankReader(SequenceData& data, GenBankWarningList& warnings,
                  const GenBankReadOptions& options)
        : data_(data), warnings_(warnings), options_(options), features_(data.features, warnings) {
        buffer_.reserve(kCollectLimit + 128);
    }

    /// Whether the record had a LOCUS line.
    bool sawLocus() const { return sawLocus_; }

    /// Reads from the current line of `lines` to the end of the record.
    void run(TextLines& lines) {
        do {
            const std::string_view line = lines.line();
            if (isGenBankRecordEnd(line))
                break;
            if (isGenBankRecordStart(line)) {
                if (sawLocus_)
                    break;
                sawLocus_ = true;
            }
            if (origin_) {
                origin_->readLine(line, lines.number());
                continue;
            }
            if (state_ == GenBankState::FeatureTable && !startsInFirstColumn(line)) {
                if (options_.features)
                    features_.readLine(line, lines.number());
                continue;
            }
            if (state_ == GenBankState::FeatureTable)
                features_.finish();
            readHeaderLine(line, lines.bytesLeft());
        } while (lines.next());
        finish();
    }

  private:
    static bool startsInFirstColumn(std::string_view line) {
        return !line.empty() && !isBlank(line[0]);
    }

    static std::size_t indentation(std::string_view line) {
        std::size_t first = 0;
        while (first < line.size() && isBlank(line[first]))
            ++first;
        return first;
    }

    /// Header keywords stand in the first twelve columns; a line indented further continues
    /// the field before it.
    static GenBankLine lookUp(std::string_view line) {
        const std::size_t first = indentation(line);
        if (first < kContinuationColumn)
            return lookUpGenBankLine(line, GenBankState::Skipping);
        GenBankLine continuation;
        std::string_view text = line.substr(first, kMaxLineText);
        while (!text.empty() && isBlank(text.back()))
            text.remove_suffix(1);
        continuation.text.assign(text);
        return continuation;
    }

    void readHeaderLine(std::string_view line, std::uint64_t bytesLeft) {
        if (line.substr(0, 2) == "^^") {
            storeOpenField();
            startSequence(false, bytesLeft);
            return;
        }
        if (state_ == GenBankState::Skipping && indentation(line) >= kContinuationColumn)
            return; // continuation of a field that is not kept
        const GenBankLine looked = lookUp(line);
        if (looked.code == genbank::kNoKeyword) {
            if (state_ == GenBankState::Collecting)
                appendContinuation(looked.text);
            else
                state_ = GenBankState::Skipping; // a word in column 1 ends the feature table
            return;
        }
        storeOpenField();
        if (looked.code == genbank::kFeatures)
            state_ = GenBankState::FeatureTable;
        else if (looked.code == genbank::kOrigin)
            startSequence(true, bytesLeft);
        else if (isKeptGenBankCode(looked.code))
            startField(looked);
        else
            state_ = GenBankState::Skipping;
    }

    void startField(const GenBankLine& looked) {
        previous_ = looked.code;
        buffer_ = looked.text;
        state_ = GenBankState::Collecting;
    }

    void appendContinuation(const std::string& text) {
        if (buffer_.size() + text.size() < kCollectLimit) {
            if (!buffer_.empty())
                buffer_.push_back(' ');
            buffer_ += text;
        }
    }

    /// Stores the header field being collected, if any.
    void storeOpenField() {
        if (state_ != GenBankState::Collecting)
            return;
        switch (previous_) {
        case genbank::kLocus:
            data_.name = buffer_;
            break;
        case genbank::kDefinition:
            data_.definition = buffer_;
            break;
        case genbank::kAccession:
            data_.accession = buffer_;
            break;
        default:
            break;
        }
        buffer_.clear();
        state_ = GenBankState::Skipping;
    }

    void startSequence(bool numbered, std::uint64_t bytesLeft) {
        state_ = GenBankState::Sequence;
        // A sequence line holds fewer bases than bytes: reserve what the LOCUS line promises,
        // never more than the file can hold.
        const LocusFacts locus = readLocusFacts(data_.name);
        const std::uint64_t promised = locus.length && *locus.length > 0 && !locus.protein
                                           ? static_cast<std::uint64_t>(*locus.length)
                                           : 0;
        origin_.emplace(data_.bases, warnings_, numbered,
                        static_cast<std::size_t>(std::min(promised, bytesLeft)));
    }

    /// A record may end inside a field or a feature (no ORIGIN): keep what was collected.
    void finish() {
        if (origin_)
            origin_->finish();
        storeOpenField();
        if (state_ == GenBankState::FeatureTable)
            features_.finish();
        const LocusFacts locus = readLocusFacts(data_.name);
        protein_ = locus.protein;
        const auto length = static_cast<std::int64_t>(data_.bases.size());
        if (protein_ || length == 0)
            return; // refused: nothing to check the lengths and locations against
        if (const std::string problem = locusLengthProblem(locus, length); !problem.empty())
            warnings_.add(0, problem);
        // A record that does not say becomes a circular plasmid, as most are; its locations
        // are read as written, none running across the origin.
        data_.linear = locus.circular == false;
        LocationFrame frame;
        frame.length = length <= INT32_MAX ? static_cast<std::int32_t>(length) : 0;
        frame.circular = locus.circular.value_or(false);
        data_.circular = frame.circular;
        features_.applyLocations(frame);
    }

  public:
    /// Why the record read cannot be used, or empty: a protein, or no bases at all.
    std::string refusal() const {
        if (protein_)
            return "a protein record, not DNA";
        if (!data_.bases.empty())
            return {};
        if (!sawLocus_)
            return "not a GenBank record: no LOCUS line and no sequence";
        return "the record holds no sequence";
    }

  private:
    SequenceData& data_;
    GenBankWarningList& warnings_;
    const GenBankReadOptions& options_;
    GenBankFeatureTable features_;
    std::optional<GenBankOrigin> origin_;
    GenBankState state_ = GenBankState::Skipping;
    int previous_ = genbank::kNoKeyword;
    std::string buffer_;
    bool sawLocus_ = false;
    bool protein_ = false;
};

GenBankReadResult readGenBankLines(SequenceData& data, TextLines& lines,
                                   const std::string& sourceName,
                                   const GenBankReadOptions& options) {
    clearSequenceData(data);
    GenBankReadResult result;
    std::int32_t records = 0;
    bool found = true;
    if (options.entry > 1)
        found = skipToGenBankRecord(lines, options.entry, records);
    else
        lines.next();
    if (!found) {
        result.outcome = Result::failure(ResultStatus::BadContent, lines.lineStart(),
                                         "no entry " + std::to_string(options.entry) +
                                             " (the file holds " + std::to_string(records) + ")");
        return result;
    }
    if (lines.number() == 0) {
        result.outcome = Result::failure(ResultStatus::UnexpectedEnd, 0, "the file is empty");
        return result;
    }
    GenBankWarningList warnings(result.warnings);
    std::string refusal;
    try {
        GenBankReader reader(data, warnings, options);
        reader.run(lines);
        refusal = reader.refusal();
    } catch (const std::bad_alloc&) {
        clearSequenceData(data);
        result.warnings.clear();
        result.outcome =
            Result::failure(ResultStatus::OutOfMemory, lines.lineStart(), "out of memory");
        return result;
    }
    warnings.close();
    if (!refusal.empty()) {
        // The warnings stay: they may say why no base was kept.
        clearSequenceData(data);
        result.outcome = Result::failure(ResultStatus::BadContent, refusal);
        return result;
    }
    data.status = 1;
    data.sourceFile = sourceName;
    data.rescanNeeded = true;
    result.outcome = Result::success(lines.lineStart());
    return result;
}

} // namespace

std::string GenBankWarning::describe() const {
    if (line <= 0)
        return text;
    return "line " + std::to_string(line) + ": " + text;
}

void clearSequenceData(SequenceData& data) {
    data.name.clear();
    data.definition.clear();
    data.accession.clear();
    data.sourceFile.clear();
    data.bases.clear();
    data.bases.shrink_to_fit();
    data.features.clear();
    data.status = 0;
    data.circular = false;
    data.rescanNeeded = false;
    data.linear = false;
}

GenBankReadResult readGenBankText(SequenceData& data, std::string_view text,
                                  const std::string& sourceName,
                                  const GenBankReadOptions& options) {
    TextLines lines(text);
    return readGenBankLines(data, lines, sourceName, options);
}

GenBankReadResult readGenBankFile(SequenceData& data, const std::string& path,
                                  const GenBankReadOptions& options) {
    std::ifstream in;
    if (Result opened = openSequenceFile(in, path); !opened) {
        clearSequenceData(data);
        GenBankReadResult result;
        result.outcome = std::move(opened);
        return result;
    }
    TextLines lines(in);
    GenBankReadResult result = readGenBankLines(data, lines, path, options);
    if (in.bad()) {
        clearSequenceData(data);
        result.warnings.clear();
        result.outcome = Result::failure(ResultStatus::OpenFailed, lines.lineStart(), "read error");
    }
    result.outcome.path = path;
    return result;
}

Result readGenBank(SequenceData& data, const std::string& fileName) {
    return readGenBankFile(data, fileName).outcome;
}

Result readGenBank(SequenceData& data, std::istream& in, const std::string& sourceName) {
    TextLines lines(in);
    return readGenBankLines(data, lines, sourceName, {}).outcome;
}

namespace {

/// The topology an EMBL ID line's text gives ("X56734; SV 1; linear; mRNA; STD; PLN; 1859
/// BP."): its third field; none for any other name.
std::optional<bool> emblIdCircular(std::string_view name) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0; at <= name.size();) {
        const std::size_t end = std::min(name.find(';', at), name.size());
        fields.push_back(trimBlanks(name.substr(at, end - at)));
        at = end + 1;
    }
    if (fields.size() < 4 || fields[1].substr(0, 3) != "SV ")
        return std::nullopt;
    if (fields[2] == "circular")
        return true;
    if (fields[2] == "linear")
        return false;
    return std::nullopt;
}

} // namespace

bool fromLoader(SequenceData& data, const SequenceLoader& loader) {
    clearSequenceData(data);
    const std::size_t wanted = loader.length > 0 ? static_cast<std::size_t>(loader.length) : 0;
    data.bases.assign(loader.sequence, 0, wanted);
    data.name = loader.name;
    data.definition = loader.name;
    data.sourceFile = loader.fileName;
    data.rescanNeeded = true;
    if (const std::optional<bool> circular = emblIdCircular(data.name)) {
        data.circular = *circular;
        data.linear = !*circular;
    }
    const bool complete = data.bases.size() == wanted && wanted > 0;
    data.status = complete ? 1 : 0;
    return data.bases.size() == wanted;
}

} // namespace orbicle
