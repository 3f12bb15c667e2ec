#include "core/map/standard/label_grouping.h"

#include "core/map/map_texts.h"
#include "core/map/standard/map_label_source.h"
#include "core/model/text_measurer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace orbicle {

namespace {

/// How far a placement lies from its site, the short way round on a closed line.
double shiftOf(double position, double site, double period) {
    double shift = position - site;
    if (period > 0) {
        shift = std::fmod(shift, period);
        if (shift > period / 2)
            shift -= period;
        if (shift < -period / 2)
            shift += period;
    }
    return shift;
}

template <typename T> void append(std::vector<T>& to, std::vector<T>& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

double meanSite(const std::vector<LabelMember>& members) {
    double sum = 0;
    for (const LabelMember& member : members)
        sum += member.site;
    return sum / double(std::max<std::size_t>(members.size(), 1));
}

/// The label a seed shows on its own, within `maxWidth`: many names at one site (isoschizomers)
/// show as the first and a count, as a group (`grouped` is then set).
StyleText aloneLabel(const LabelSeed& seed, LabelMeasureCache& cache, std::int32_t maxWidth,
                     bool& grouped) {
    StyleText text = cache.fitted(seed.font, seed.text, maxWidth);
    grouped = seed.names.size() > 1 && cache.measure(seed.font, text).cx > maxWidth / 2;
    if (grouped)
        text = cache.fittedGroup(seed.font, seed.names, maxWidth);
    return text;
}

/// The label, site and size of a candidate once its members are set: a lone member shows as
/// it would alone, several as a group.
void finish(LabelCandidate& c, LabelMeasureCache& cache, std::int32_t maxWidth) {
    c.site = meanSite(c.members);
    if (c.members.size() == 1) {
        c.text = aloneLabel(*c.members.front().seed, cache, maxWidth, c.grouped);
        c.band = c.members.front().seed->band;
    } else {
        c.text = cache.fittedGroup(c.font, c.names, maxWidth);
        c.grouped = true;
        c.band = nullptr;
    }
    c.size = cache.measure(c.font, c.text);
}

/// One group of the candidates [first, last): every name, site and object they hold.
LabelCandidate joinedRange(std::vector<LabelCandidate>::iterator first,
                           std::vector<LabelCandidate>::iterator last, LabelMeasureCache& cache,
                           std::int32_t maxWidth) {
    if (last - first == 1)
        return std::move(*first);
    LabelCandidate group;
    group.font = first->font;
    for (auto it = first; it != last; ++it) {
        append(group.objects, it->objects);
        append(group.names, it->names);
        append(group.members, it->members);
    }
    finish(group, cache, maxWidth);
    return group;
}

/// The part of a group holding its members [from, to).
LabelCandidate partOf(const LabelCandidate& group, std::size_t from, std::size_t to,
                      LabelMeasureCache& cache, std::int32_t maxWidth) {
    std::size_t firstObject = 0;
    std::size_t firstName = 0;
    for (std::size_t i = 0; i < from; ++i) {
        firstObject += group.members[i].objectCount;
        firstName += group.members[i].nameCount;
    }
    std::size_t objects = 0;
    std::size_t names = 0;
    for (std::size_t i = from; i < to; ++i) {
        objects += group.members[i].objectCount;
        names += group.members[i].nameCount;
    }
    LabelCandidate part;
    part.font = group.font;
    part.objects.assign(group.objects.begin() + std::ptrdiff_t(firstObject),
                        group.objects.begin() + std::ptrdiff_t(firstObject + objects));
    part.names.assign(group.names.begin() + std::ptrdiff_t(firstName),
                      group.names.begin() + std::ptrdiff_t(firstName + names));
    part.members.assign(group.members.begin() + std::ptrdiff_t(from),
                        group.members.begin() + std::ptrdiff_t(to));
    finish(part, cache, maxWidth);
    return part;
}

LabelCandidate joined(LabelCandidate& a, LabelCandidate& b, LabelMeasureCache& cache,
                      std::int32_t maxWidth) {
    std::vector<LabelCandidate> pair;
    pair.push_back(std::move(a));
    pair.push_back(std::move(b));
    return joinedRange(pair.begin(), pair.end(), cache, maxWidth);
}

/// Marks the candidates of every crowded run: a run of neighbours that all moved more than a
/// third of the allowed shift and that holds one that moved more than the whole.
std::vector<int> crowdedRuns(const std::vector<double>& shifts, double maxShift, bool allCrowded) {
    const std::size_t n = shifts.size();
    std::vector<int> run(n, -1);
    int next = 0;
    std::size_t i = 0;
    while (i < n) {
        if (std::fabs(shifts[i]) <= maxShift / 3) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool crowded = false;
        while (end < n && std::fabs(shifts[end]) > maxShift / 3) {
            crowded = crowded || std::fabs(shifts[end]) > maxShift;
            ++end;
        }
        if (crowded) {
            for (std::size_t k = i; k < end; ++k)
                run[k] = next;
            ++next;
        }
        i = end;
    }
    // A ring too full to close may have spread its crowd evenly: then it is one crowd.
    if (allCrowded && std::all_of(run.begin(), run.end(), [](int r) { return r < 0; }))
        std::fill(run.begin(), run.end(), 0);
    return run;
}

/// Joins neighbours of the crowded runs in pairs, the pairs whose sites lie closest for how far
/// they had to move first, so the densest spots are grouped before sparser ones: at most an eighth
/// of the crowded labels (and at least one pair) per round. Feature names are joined only when a
/// crowd holds nothing else.
std::vector<LabelCandidate> joinClosestPairs(std::vector<LabelCandidate> candidates,
                                             const std::vector<int>& run,
                                             const std::vector<double>& shifts,
                                             LabelMeasureCache& cache, std::int32_t maxWidth) {
    const std::size_t n = candidates.size();
    std::size_t crowded = 0;
    for (const int r : run)
        crowded += r >= 0 ? 1 : 0;
    std::vector<std::size_t> pairs; // index of the first of each candidate pair
    for (const bool featuresToo : {false, true}) {
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const bool mergeable =
                featuresToo || (candidates[k].band == nullptr && candidates[k + 1].band == nullptr);
            if (run[k] >= 0 && run[k] == run[k + 1] && mergeable)
                pairs.push_back(k);
        }
        if (!pairs.empty())
            break;
    }
    if (pairs.empty()) {
        // A crowd of one: it joins its nearer neighbour.
        for (std::size_t k = 0; k < n; ++k)
            if (run[k] >= 0) {
                const bool before =
                    k + 1 == n || (k > 0 && candidates[k].site - candidates[k - 1].site <
                                                candidates[k + 1].site - candidates[k].site);
                pairs.push_back(before ? k - 1 : k);
                break;
            }
    }
    // Close sites that had to move far go first: that is where the crowd presses hardest.
    const auto pressure = [&](std::size_t k) {
        const double gap = candidates[k + 1].site - candidates[k].site;
        return gap / (std::fabs(shifts[k]) + std::fabs(shifts[k + 1]) + 1e-12);
    };
    std::stable_sort(pairs.begin(), pairs.end(), [&pressure](std::size_t a, std::size_t b) {
        return pressure(a) < pressure(b);
    });
    // Big crowds halve each round, small ones go an eighth at a time, so only the pressing
    // pairs are joined.
    const std::size_t wanted = std::max<std::size_t>(1, crowded > 64 ? crowded / 2 : crowded / 8);
    std::vector<char> joins(n, 0);
    std::size_t taken = 0;
    for (const std::size_t k : pairs) {
        if (taken == wanted)
            break;
        if (joins[k] || joins[k + 1] || (k > 0 && joins[k - 1] == 1))
            continue;
        joins[k] = 1;     // first of a pair
        joins[k + 1] = 2; // second of a pair
        ++taken;
    }
    std::vector<LabelCandidate> fewer;
    fewer.reserve(n - taken);
    for (std::size_t k = 0; k < n; ++k) {
        if (joins[k] == 1) {
            fewer.push_back(joined(candidates[k], candidates[k + 1], cache, maxWidth));
            ++k;
        } else {
            fewer.push_back(std::move(candidates[k]));
        }
    }
    return fewer;
}

/// The site and size of the part of a group holding its members [from, to), without copying
/// its names: what a packer needs to try a split.
LabelCandidate outlineOf(const LabelCandidate& group, std::size_t from, std::size_t to,
                         LabelMeasureCache& cache, std::int32_t maxWidth) {
    LabelCandidate outline;
    outline.font = group.font;
    double sum = 0;
    std::size_t firstName = 0;
    std::size_t names = 0;
    for (std::size_t i = 0; i < to; ++i) {
        if (i < from) {
            firstName += group.members[i].nameCount;
            continue;
        }
        names += group.members[i].nameCount;
        sum += group.members[i].site;
    }
    outline.site = sum / double(to - from);
    bool grouped = false;
    outline.text = to - from == 1
                       ? aloneLabel(*group.members[from].seed, cache, maxWidth, grouped)
                       : cache.fittedGroup(group.font, group.names[firstName], names, maxWidth);
    outline.size = cache.measure(outline.font, outline.text);
    return outline;
}

} // namespace

Size LabelMeasureCache::measure(const FontDescr& font, const StyleText& text) {
    std::string key = font.faceName;
    key += '\0';
    key += std::to_string(font.size);
    key += '\0';
    key += text.text;
    key += '\0';
    key.append(text.styles.begin(), text.styles.end());
    const auto found = sizes_.find(key);
    if (found != sizes_.end())
        return found->second;
    const Size size = measurer_.measure(font, text);
    sizes_.emplace(std::move(key), size);
    return size;
}

StyleText LabelMeasureCache::fitted(const FontDescr& font, const StyleText& text,
                                    std::int32_t maxWidth) {
    if (measure(font, text).cx <= maxWidth)
        return text;
    return shortenedText(text, font, measurer_, maxWidth);
}

namespace {

LabelMember memberOf(const SeedAt& at) {
    return {at.site, at.reach, at.seed->objects.size(), at.seed->names.size(), at.seed};
}

LabelCandidate candidateOf(const SeedAt& at, LabelMeasureCache& cache, std::int32_t maxWidth) {
    LabelCandidate c;
    c.objects = at.seed->objects;
    c.names = at.seed->names;
    c.font = at.seed->font;
    c.members = {memberOf(at)};
    finish(c, cache, maxWidth);
    return c;
}

/// One group of the seeds [first, last), measured once.
LabelCandidate binOf(std::vector<SeedAt>::const_iterator first,
                     std::vector<SeedAt>::const_iterator last, LabelMeasureCache& cache,
                     std::int32_t maxWidth) {
    if (last - first == 1)
        return candidateOf(*first, cache, maxWidth);
    LabelCandidate group;
    group.font = first->seed->font;
    for (auto it = first; it != last; ++it) {
        const LabelSeed& seed = *it->seed;
        group.objects.insert(group.objects.end(), seed.objects.begin(), seed.objects.end());
        group.names.insert(group.names.end(), seed.names.begin(), seed.names.end());
        group.members.push_back(memberOf(*it));
    }
    finish(group, cache, maxWidth);
    return group;
}

} // namespace

StyleText LabelMeasureCache::fittedGroup(const FontDescr& font, const std::vector<StyleText>& names,
                                         std::int32_t maxWidth) {
    return names.empty() ? StyleText() : fittedGroup(font, names.front(), names.size(), maxWidth);
}

StyleText LabelMeasureCache::fittedGroup(const FontDescr& font, const StyleText& first,
                                         std::size_t count, std::int32_t maxWidth) {
    const StyleText whole = groupText(first, count);
    if (count < 2 || measure(font, whole).cx <= maxWidth)
        return fitted(font, whole, maxWidth);
    // ", +N" after the first name.
    const StyleText tail(whole.text.substr(first.text.size()));
    StyleText text = fitted(font, first, maxWidth - measure(font, tail).cx);
    text.styles.resize(text.text.size(), char(StyleText::kPlain));
    text.text += tail.text;
    text.styles += tail.styles;
    return text;
}

std::vector<LabelCandidate> candidatesFor(const std::vector<SeedAt>& seeds,
                                          LabelMeasureCache& cache, std::int32_t maxWidth,
                                          std::size_t bins, double from, double span) {
    std::vector<LabelCandidate> candidates;
    if (bins == 0 || seeds.size() <= 2 * bins || span <= 0) {
        candidates.reserve(seeds.size());
        for (const SeedAt& seed : seeds)
            candidates.push_back(candidateOf(seed, cache, maxWidth));
        return candidates;
    }
    candidates.reserve(bins);
    const auto binIndex = [&](const SeedAt& seed) {
        return std::min<std::size_t>(
            bins - 1, std::size_t(std::max(0.0, seed.site - from) / span * double(bins)));
    };
    auto begin = seeds.begin();
    while (begin != seeds.end()) {
        const std::size_t bin = binIndex(*begin);
        auto end = begin + 1;
        while (end != seeds.end() && binIndex(*end) == bin)
            ++end;
        candidates.push_back(binOf(begin, end, cache, maxWidth));
        begin = end;
    }
    return candidates;
}

namespace {

/// Packs the candidates; true when every label keeps within `maxShift` and the line closes.
bool packs(const std::vector<LabelCandidate>& candidates, const LabelRingPacker& packer,
           const std::function<LabelRingPacker::Item(const LabelCandidate&)>& itemOf,
           double maxShift, double period, SpreadLabels& spread, std::vector<double>& shifts) {
    spread.items.clear();
    spread.items.reserve(candidates.size());
    for (const LabelCandidate& c : candidates)
        spread.items.push_back(itemOf(c));
    spread.placements = packer.pack(spread.items);
    shifts.assign(candidates.size(), 0);
    bool tooFar = false;
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        shifts[k] = shiftOf(spread.placements[k].position, spread.items[k].preferred, period);
        tooFar = tooFar || std::fabs(shifts[k]) > maxShift;
    }
    return packer.fits(spread.items, spread.placements) && !tooFar;
}

/// Most splits tried after grouping, so a huge map does not pay for its every group.
constexpr std::size_t kMostSplitTries = 200;

} // namespace

SpreadLabels spreadLabels(std::vector<LabelCandidate> candidates, const LabelRingPacker& packer,
                          const std::function<LabelRingPacker::Item(const LabelCandidate&)>& itemOf,
                          double maxShift, double period, LabelMeasureCache& cache,
                          std::int32_t maxWidth) {
    SpreadLabels spread;
    std::vector<double> shifts;
    for (;;) {
        if (packs(candidates, packer, itemOf, maxShift, period, spread, shifts) ||
            candidates.size() <= 1)
            break;
        const bool fits = packer.fits(spread.items, spread.placements);
        const std::vector<int> run = crowdedRuns(shifts, maxShift, !fits);
        candidates = joinClosestPairs(std::move(candidates), run, shifts, cache, maxWidth);
    }
    // Groups made where the crowd pressed may be larger than their spot needs: each is split
    // in two again while the whole still fits, the smallest groups first. A trial packs the
    // halves' sizes only; a split that fits is then made.
    std::size_t tries = 0;
    for (bool split = true; split && tries < kMostSplitTries;) {
        split = false;
        std::vector<std::size_t> order;
        for (std::size_t k = 0; k < candidates.size(); ++k)
            if (candidates[k].members.size() > 1)
                order.push_back(k);
        std::stable_sort(order.begin(), order.end(), [&candidates](std::size_t a, std::size_t b) {
            return candidates[a].members.size() < candidates[b].members.size();
        });
        for (const std::size_t k : order) {
            if (tries++ >= kMostSplitTries)
                break;
            const LabelCandidate& group = candidates[k];
            const std::size_t half = group.members.size() / 2;
            std::vector<LabelRingPacker::Item> items;
            items.reserve(spread.items.size() + 1);
            items.insert(items.end(), spread.items.begin(),
                         spread.items.begin() + std::ptrdiff_t(k));
            items.push_back(itemOf(outlineOf(group, 0, half, cache, maxWidth)));
            items.push_back(itemOf(outlineOf(group, half, group.members.size(), cache, maxWidth)));
            items.insert(items.end(), spread.items.begin() + std::ptrdiff_t(k) + 1,
                         spread.items.end());
            const auto placements = packer.pack(items);
            bool within = packer.fits(items, placements);
            for (std::size_t i = 0; within && i < items.size(); ++i)
                within = std::fabs(shiftOf(placements[i].position, items[i].preferred, period)) <=
                         maxShift;
            if (!within)
                continue;
            LabelCandidate first = partOf(group, 0, half, cache, maxWidth);
            LabelCandidate second = partOf(group, half, group.members.size(), cache, maxWidth);
            candidates[k] = std::move(second);
            candidates.insert(candidates.begin() + std::ptrdiff_t(k), std::move(first));
            spread.items = std::move(items);
            spread.placements = placements;
            split = true;
            break; // the indices moved: order the groups again
        }
    }
    spread.candidates = std::move(candidates);
    return spread;
}

} // namespace orbicle
