#include "core/import/genbank_reader.h"

#include "core/import/count_line.h"
#include "core/import/genbank_location.h"
#include "core/import/genbank_tables.h"
#include "core/import/line_reader.h"
#include "core/import/sequence_loader.h"
#include "core/model/file_io.h"

#include <fstream>
#include <new>
#include <optional>

namespace orbicle {

namespace {

constexpr std::size_t kCollectLimit = 1000;
constexpr std::string_view kBaseLetters = "ACGTURYMKSWBDHVNacgturymkswbdhvn";

struct BaseTable {
    bool base[256] = {};
    constexpr BaseTable() {
        for (char c : kBaseLetters)
            base[static_cast<unsigned char>(c)] = true;
    }
};

constexpr BaseTable kBaseTable;

bool IsHeaderCode(int code) {
    return code >= 0 && code < genbank::kFeatureKeyBase;
}
bool IsFeatureKeyCode(int code) {
    return code >= genbank::kFeatureKeyBase && code < genbank::kQualifierBase;
}
bool IsQualifierCode(int code) {
    return code >= genbank::kQualifierBase;
}

/// "replace", "join" and "complement" (the operator rows of the qualifier table).
bool IsOperatorCode(int code) {
    return code >= genbank::kQualifierBase + 8;
}

class GenBankReader {
  public:
    GenBankReader(SequenceData& data, std::istream& in) : data_(data), lines_(in) {
        buffer_.reserve(kCollectLimit + 128);
    }

    void run() {
        while (lines_.next()) {
            const std::string& line = lines_.line();
            if (!lines_.continued() && line.compare(0, 2, "//") == 0)
                break;
            if (state_ == GenBankState::Sequence) {
                readSequenceLine(line);
                continue;
            }
            if (lines_.continued())
                continue;
            handle(lookUp(line));
        }
        finish();
    }

  private:
    GenBankLine lookUp(const std::string& line) const {
        GenBankLine looked = LookUpGenBankLine(line, state_);
        if (state_ == GenBankState::InFeature && IsOperatorCode(looked.code))
            looked = LookUpGenBankLine(line, GenBankState::Skipping); // a continued location
        if (state_ == GenBankState::InFeature && looked.code == genbank::kNoKeyword)
            looked.code = UnknownFeatureWord(line);
        return looked;
    }

    // Words of the feature table that the tables do not know. Their text is dropped rather
    // than joined to the previous qualifier or location, where it would corrupt the feature:
    // "/gene=..." would end up in a product name, and the numbers of "/db_xref=..." or of an
    // unknown key's location would stretch the previous feature's span.
    static constexpr int kUnknownQualifier = -2;
    static constexpr int kUnknownFeatureKey = -3;

    static int UnknownFeatureWord(std::string_view line) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return genbank::kNoKeyword;
        if (line[first] == '/')
            return kUnknownQualifier;
        // Feature keys stand in the sixth column; continuation text is indented further.
        if (first == 5 && line.compare(0, 5, "     ") == 0)
            return kUnknownFeatureKey;
        return genbank::kNoKeyword;
    }

    void handle(const GenBankLine& looked) {
        switch (state_) {
        case GenBankState::Skipping:
            skipping(looked);
            break;
        case GenBankState::Collecting:
            collecting(looked);
            break;
        case GenBankState::FeatureTable:
            featureTable(looked);
            break;
        case GenBankState::InFeature:
            inFeature(looked);
            break;
        case GenBankState::Sequence:
            break;
        }
    }

    void startField(const GenBankLine& looked) {
        previous_ = looked.code;
        buffer_ = looked.text;
        state_ = GenBankState::Collecting;
    }

    void skipping(const GenBankLine& looked) {
        if (looked.code == genbank::kFeatures)
            state_ = GenBankState::FeatureTable;
        else if (looked.code == genbank::kOrigin)
            state_ = GenBankState::Sequence;
        else if (IsHeaderCode(looked.code) && IsKeptGenBankCode(looked.code))
            startField(looked);
    }

    void appendContinuation(const std::string& text) {
        if (buffer_.size() + text.size() < kCollectLimit) {
            if (!buffer_.empty())
                buffer_.push_back(' ');
            buffer_ += text;
        }
    }

    void storeHeaderField() {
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
    }

    void collecting(const GenBankLine& looked) {
        if (looked.code == genbank::kNoKeyword) {
            appendContinuation(looked.text);
            return;
        }
        storeHeaderField();
        buffer_.clear();
        afterHeaderKeyword(looked);
    }

    void afterHeaderKeyword(const GenBankLine& looked) {
        if (looked.code == genbank::kFeatures)
            state_ = GenBankState::FeatureTable;
        else if (looked.code == genbank::kOrigin)
            state_ = GenBankState::Sequence;
        else if (IsKeptGenBankCode(looked.code))
            startField(looked);
        else
            state_ = GenBankState::Skipping;
    }

    void featureTable(const GenBankLine& looked) {
        if (looked.code == genbank::kNoKeyword)
            return;
        if (looked.code == genbank::kOrigin) {
            state_ = GenBankState::Sequence;
            return;
        }
        // A feature whose key is not kept ("source") gets no record, so its qualifiers are
        // dropped with it.
        current_.reset();
        if (!IsFeatureKeyCode(looked.code) || IsKeptGenBankCode(looked.code))
            current_.emplace();
        buffer_ = looked.text;
        previous_ = looked.code;
        state_ = IsFeatureKeyCode(looked.code) ? GenBankState::InFeature : GenBankState::Collecting;
    }

    void applyBuffer() {
        if (IsFeatureKeyCode(previous_)) {
            if (!IsKeptGenBankCode(previous_))
                return;
            if (!current_)
                current_.emplace();
            current_->key = previous_ - genbank::kFeatureKeyBase;
            ApplyFeatureLocation(*current_, buffer_);
        } else if (IsQualifierCode(previous_) && current_) {
            switch (previous_ - genbank::kQualifierBase) {
            case genbank::kProduct:
                current_->product = CleanQualifierValue(buffer_);
                break;
            case genbank::kStandardName:
                current_->standardName = CleanQualifierValue(buffer_);
                break;
            case genbank::kNote:
                current_->note = CleanQualifierValue(buffer_);
                break;
            default:
                break;
            }
        }
    }

    void finishFeature() {
        if (current_ && current_->IsValid())
            data_.features.push_back(std::move(*current_));
        current_.reset();
    }

    void inFeature(const GenBankLine& looked) {
        if (looked.code == genbank::kNoKeyword) {
            if (previous_ != kUnknownQualifier && previous_ != kUnknownFeatureKey)
                appendContinuation(looked.text);
            return;
        }
        applyBuffer();
        if (looked.code == kUnknownQualifier || looked.code == kUnknownFeatureKey) {
            if (looked.code == kUnknownFeatureKey)
                finishFeature();
            buffer_.clear();
            previous_ = looked.code;
            return;
        }
        if (IsHeaderCode(looked.code) || IsFeatureKeyCode(looked.code))
            finishFeature();
        buffer_.clear();
        if (IsHeaderCode(looked.code)) {
            afterHeaderKeyword(looked);
            return;
        }
        previous_ = looked.code;
        if (IsFeatureKeyCode(looked.code) && IsKeptGenBankCode(looked.code))
            current_.emplace();
        if (IsKeptGenBankCode(looked.code))
            buffer_ = looked.text;
    }

    void readSequenceLine(const std::string& line) {
        std::size_t i = 0;
        if (lines_.continued()) {
            if (!lastLineCounted_)
                return;
        } else {
            std::string_view text = line;
            const auto number = ParseLeadingInteger(text);
            lastLineCounted_ = number.has_value() && *number != 0;
            if (!lastLineCounted_)
                return;
            i = line.size() - text.size();
            while (i < line.size() && ((line[i] >= '0' && line[i] <= '9') || line[i] == ' '))
                ++i;
        }
        for (; i < line.size(); ++i)
            if (kBaseTable.base[static_cast<unsigned char>(line[i])])
                data_.bases.push_back(line[i]);
    }

    /// A record may end inside a field or a feature (no ORIGIN): keep what was collected.
    void finish() {
        if (state_ == GenBankState::Collecting) {
            storeHeaderField();
        } else if (state_ == GenBankState::InFeature) {
            applyBuffer();
            finishFeature();
        }
    }

    SequenceData& data_;
    LineReader lines_;
    GenBankState state_ = GenBankState::Skipping;
    int previous_ = genbank::kNoKeyword;
    std::string buffer_;
    std::optional<Feature> current_;
    bool lastLineCounted_ = false;
};

} // namespace

void ClearSequenceData(SequenceData& data) {
    data.name.clear();
    data.definition.clear();
    data.accession.clear();
    data.sourceFile.clear();
    data.bases.clear();
    data.bases.shrink_to_fit();
    data.features.clear();
    data.status = 0;
    data.rescanNeeded = false;
}

bool ReadGenBank(SequenceData& data, std::istream& in, const std::string& sourceName) {
    ClearSequenceData(data);
    try {
        GenBankReader(data, in).run();
    } catch (const std::bad_alloc&) {
        ClearSequenceData(data);
        return false;
    }
    data.status = 1;
    data.sourceFile = sourceName;
    data.rescanNeeded = true;
    return true;
}

bool ReadGenBank(SequenceData& data, const std::string& fileName) {
    ClearSequenceData(data);
    std::ifstream in;
    if (!openInputFile(in, fileName, kMaxSequenceFileBytes))
        return false;
    return ReadGenBank(data, in, fileName);
}

bool FromLoader(SequenceData& data, const SequenceLoader& loader) {
    ClearSequenceData(data);
    const std::size_t wanted = loader.length > 0 ? static_cast<std::size_t>(loader.length) : 0;
    data.bases.assign(loader.sequence, 0, wanted);
    data.name = loader.name;
    data.definition = loader.name;
    data.sourceFile = loader.fileName;
    data.rescanNeeded = true;
    const bool complete = data.bases.size() == wanted && wanted > 0;
    data.status = complete ? 1 : 0;
    return data.bases.size() == wanted;
}

} // namespace orbicle
