#include "core/map/standard/label_ring_packer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orbicle {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
/// Rounding slack when separations are checked again.
constexpr double kSlack = 1e-9;

/// The last (or next) label met in one tier: its position and the half extent it has there.
struct Neighbour {
    double position = 0;
    double half = 0;
    bool present = false;
};

} // namespace

LabelRingPacker::LabelRingPacker(double period, double lowest, double highest)
    : period_(period), lowest_(lowest), highest_(highest) {}

void LabelRingPacker::setTierCount(int tiers) {
    tiers_ = std::clamp(tiers, 1, kMaxTiers);
}

double LabelRingPacker::halfAt(const Item& item, int itemTier, int level) const {
    return level == itemTier ? item.half[std::size_t(level)] : leaderHalf_[std::size_t(level)];
}

std::size_t LabelRingPacker::cutIndex(const std::vector<Item>& items) const {
    // A closed line is opened after its widest gap, so no crowd is cut in two.
    if (period_ <= 0 || items.size() < 2)
        return 0;
    std::size_t first = 0;
    double widest = items.front().preferred + period_ - items.back().preferred;
    for (std::size_t i = 1; i < items.size(); ++i) {
        const double gap = items[i].preferred - items[i - 1].preferred;
        if (gap > widest) {
            widest = gap;
            first = i;
        }
    }
    return first;
}

double LabelRingPacker::unwrapped(const std::vector<Item>& items, std::size_t index,
                                  std::size_t first) const {
    return items[index].preferred + (index < first ? period_ : 0.0);
}

std::vector<double> LabelRingPacker::sweep(const std::vector<Item>& items,
                                           const std::vector<int>& tiers, std::size_t first,
                                           bool forwards, bool fromSites) const {
    const std::size_t n = items.size();
    std::vector<double> out(n);
    const double sign = forwards ? 1.0 : -1.0;
    const double end = forwards ? lowest_ : highest_;
    std::array<Neighbour, kMaxTiers> met{};
    for (std::size_t step = 0; step < n; ++step) {
        const std::size_t s = forwards ? step : n - 1 - step;
        const std::size_t k = (first + s) % n;
        const int t = tiers[k];
        // Positions are handled as `sign * position`, so one pass serves both directions.
        double position = fromSites ? sign * unwrapped(items, k, first) : -kNoLimit;
        if (period_ <= 0)
            position = std::max(position, sign * end + items[k].half[std::size_t(t)]);
        for (int level = 0; level <= t; ++level) {
            const Neighbour& before = met[std::size_t(level)];
            if (before.present)
                position =
                    std::max(position, before.position + before.half + halfAt(items[k], t, level));
        }
        out[k] = sign * position;
        for (int level = 0; level <= t; ++level)
            met[std::size_t(level)] = {position, halfAt(items[k], t, level), true};
    }
    return out;
}

std::vector<double> LabelRingPacker::spread(const std::vector<Item>& items,
                                            const std::vector<int>& tiers,
                                            std::size_t first) const {
    const std::vector<double> pushedOn = sweep(items, tiers, first, true, true);
    const std::vector<double> pushedBack = sweep(items, tiers, first, false, true);
    std::vector<double> position(items.size());
    for (std::size_t k = 0; k < items.size(); ++k)
        position[k] = (pushedOn[k] + pushedBack[k]) / 2;
    if (period_ <= 0) {
        // Within the leftmost and rightmost arrangements: both keep every separation, and so
        // does anything held between them. When the labels do not fit between the ends at all
        // the average stays as it is, showing where they press.
        const std::vector<double> leftmost = sweep(items, tiers, first, true, false);
        const std::vector<double> rightmost = sweep(items, tiers, first, false, false);
        bool room = true;
        for (std::size_t k = 0; k < items.size() && room; ++k)
            room = leftmost[k] <= rightmost[k];
        for (std::size_t k = 0; room && k < items.size(); ++k)
            position[k] = std::min(std::max(position[k], leftmost[k]), rightmost[k]);
    }
    return position;
}

std::vector<int> LabelRingPacker::chooseTiers(const std::vector<Item>& items,
                                              std::size_t first) const {
    const std::size_t n = items.size();
    std::vector<int> tiers(n, 0);
    if (tiers_ <= 1 || n < 2)
        return tiers;
    const std::vector<double> flat = spread(items, tiers, first);
    // Runs of labels that touch in one tier; a run that had to move further than stacking
    // costs is dealt out over more tiers.
    std::size_t s = 0;
    while (s < n) {
        std::size_t end = s + 1;
        while (end < n) {
            const std::size_t a = (first + end - 1) % n;
            const std::size_t b = (first + end) % n;
            const double gap = flat[b] - flat[a];
            if (gap > items[a].half[0] + items[b].half[0] + 1e-9)
                break;
            ++end;
        }
        double moved = 0;
        for (std::size_t r = s; r < end; ++r) {
            const std::size_t k = (first + r) % n;
            moved = std::max(moved, std::fabs(flat[k] - unwrapped(items, k, first)));
        }
        // Each label of the run climbs as many tiers as its own stacking cost is worth against
        // the run's spread; the run deals its labels out in turn up to that.
        if (end - s > 1) {
            std::vector<int> cap(end - s);
            int runTiers = 1;
            for (std::size_t r = s; r < end; ++r) {
                const double cost = std::max(items[(first + r) % n].tierCost, 1e-12);
                cap[r - s] = std::clamp(int(moved / cost), 0, tiers_ - 1);
                runTiers = std::max(runTiers, cap[r - s] + 1);
            }
            for (std::size_t r = s; r < end; ++r)
                tiers[(first + r) % n] = std::min(int((r - s) % std::size_t(runTiers)), cap[r - s]);
        }
        s = end;
    }
    return tiers;
}

std::vector<LabelRingPacker::Placement>
LabelRingPacker::pack(const std::vector<Item>& items) const {
    const std::size_t n = items.size();
    std::vector<Placement> placed(n);
    if (n == 0)
        return placed;
    const std::size_t first = cutIndex(items);
    const std::vector<int> tiers = chooseTiers(items, first);
    const std::vector<double> position = spread(items, tiers, first);
    for (std::size_t k = 0; k < n; ++k) {
        placed[k].position = position[k];
        placed[k].tier = tiers[k];
        if (period_ > 0 && k < first)
            placed[k].position -= period_;
    }
    return placed;
}

bool LabelRingPacker::fits(const std::vector<Item>& items,
                           const std::vector<Placement>& placed) const {
    const std::size_t n = items.size();
    if (n == 0)
        return true;
    const std::size_t first = cutIndex(items);
    const auto position = [&](std::size_t k) {
        return placed[k].position + (period_ > 0 && k < first ? period_ : 0.0);
    };
    for (int level = 0; level < kMaxTiers; ++level) {
        Neighbour firstMet;
        Neighbour last;
        for (std::size_t s = 0; s < n; ++s) {
            const std::size_t k = (first + s) % n;
            const int t = placed[k].tier;
            if (t < level)
                continue;
            const double half = halfAt(items[k], t, level);
            const double at = position(k);
            if (last.present && at - half < last.position + last.half - kSlack)
                return false;
            if (!firstMet.present)
                firstMet = {at, half, true};
            last = {at, half, true};
            if (period_ <= 0 && (at - half < lowest_ - kSlack || at + half > highest_ + kSlack))
                return false;
        }
        if (period_ > 0 && last.present && n > 1 &&
            firstMet.position + period_ - firstMet.half < last.position + last.half - kSlack)
            return false;
    }
    return true;
}

} // namespace orbicle
