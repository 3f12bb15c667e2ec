#include "core/sequence/orf_finder.h"

#include "core/sequence/nucleotide_codes.h"
#include "core/sequence/translation.h"

#include <algorithm>
#include <tuple>

namespace orbicle {

namespace {

/// One strand's sequence, read 5' to 3', as the frames see it: on a circular molecule twice
/// over, so that frames run on across the origin.
struct StrandText {
    std::string text;
    std::size_t length = 0; ///< bases of the molecule
    bool circular = false;
};

/// A frame found on one strand, in positions of its StrandText: start codon at `begin`, the
/// stop codon's last base at `end` - 1.
struct FoundFrame {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Scans the three frames of one strand. On a circular molecule a stop is taken once, where
/// its last base lies in the second copy of the bases; the frame before it may reach back into
/// the first copy by at most the length of the molecule.
class StrandScanner {
  public:
    StrandScanner(const StrandText& strand, const GeneticCode& code, const OrfOptions& options)
        : strand_(strand), code_(code), options_(options) {}

    std::vector<FoundFrame> scan() {
        for (std::size_t frame = 0; frame < 3; ++frame)
            scanFrame(frame);
        return found_;
    }

  private:
    void scanFrame(std::size_t frame) {
        const std::string_view text = strand_.text;
        std::vector<std::size_t> starts;
        for (std::size_t at = frame; at + 3 <= text.size(); at += 3) {
            const std::string_view codon = text.substr(at, 3);
            if (code_.isStop(codon)) {
                if (countsStopAt(at))
                    takeFrames(starts, at);
                starts.clear();
            } else if (code_.isStart(codon, options_.starts)) {
                starts.push_back(at);
            }
        }
    }

    bool countsStopAt(std::size_t at) const {
        return !strand_.circular || at + 2 >= strand_.length;
    }

    void takeFrames(const std::vector<std::size_t>& starts, std::size_t stop) {
        const std::size_t end = stop + 3;
        for (std::size_t start : starts) {
            if (strand_.circular && end - start > strand_.length)
                continue;
            if (std::int64_t(stop - start) / 3 < options_.minCodons)
                break;
            found_.push_back({start, end});
            if (!options_.nestedStarts)
                break;
        }
    }

    const StrandText& strand_;
    const GeneticCode& code_;
    const OrfOptions& options_;
    std::vector<FoundFrame> found_;
};

StrandText strandText(std::string bases, Topology topology) {
    StrandText strand;
    strand.length = bases.size();
    strand.circular = topology == Topology::Circular;
    strand.text = std::move(bases);
    if (strand.circular)
        strand.text.append(strand.text);
    return strand;
}

OpenReadingFrame readingFrame(const StrandText& strand, const FoundFrame& found, Strand direction,
                              const GeneticCode& code) {
    const std::size_t n = strand.length;
    const std::size_t begin = found.begin % n;
    const std::size_t last = (found.end - 1) % n;
    OpenReadingFrame orf;
    orf.strand = direction;
    orf.length = static_cast<std::int32_t>(found.end - found.begin);
    if (direction == Strand::Forward) {
        orf.first = static_cast<std::int32_t>(begin);
        orf.last = static_cast<std::int32_t>(last);
    } else {
        orf.first = static_cast<std::int32_t>(n - 1 - last);
        orf.last = static_cast<std::int32_t>(n - 1 - begin);
    }
    const std::string_view coding =
        std::string_view(strand.text).substr(found.begin, found.end - found.begin - 3);
    orf.protein = translateCodons(coding, code, true);
    return orf;
}

} // namespace

std::vector<OpenReadingFrame> findOpenReadingFrames(std::string_view bases, Topology topology,
                                                    const OrfOptions& options) {
    std::vector<OpenReadingFrame> frames;
    const GeneticCode* code = GeneticCode::byNumber(options.table);
    if (code == nullptr || bases.empty())
        return frames;
    for (Strand direction : {Strand::Forward, Strand::Reverse}) {
        const StrandText strand = strandText(
            direction == Strand::Forward ? std::string(bases) : reverseComplement(bases), topology);
        for (const FoundFrame& found : StrandScanner(strand, *code, options).scan())
            frames.push_back(readingFrame(strand, found, direction, *code));
    }
    std::sort(frames.begin(), frames.end(),
              [](const OpenReadingFrame& a, const OpenReadingFrame& b) {
                  return std::tuple(a.first, -int(a.strand), a.length) <
                         std::tuple(b.first, -int(b.strand), b.length);
              });
    return frames;
}

} // namespace orbicle
