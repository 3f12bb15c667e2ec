#include "core/model/stored_geometry/label_interference_index.h"

#include "core/model/marker_object.h"
#include "core/model/stored_geometry/label_placement.h"

#include <algorithm>
#include <climits>

namespace orbicle {

void LabelInterferenceIndex::MaxTree::raise(std::size_t rank, std::int64_t value) {
    for (std::size_t i = rank + 1; i < tree_.size(); i += i & (~i + 1))
        tree_[i] = std::max(tree_[i], value);
}

std::int64_t LabelInterferenceIndex::MaxTree::below(std::size_t end) const {
    std::int64_t best = kNone;
    for (std::size_t i = end; i > 0; i -= i & (~i + 1))
        best = std::max(best, tree_[i]);
    return best;
}

namespace {

template <typename T> void sortUnique(std::vector<T>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

template <typename T> std::size_t rankIn(const std::vector<T>& sorted, T value) {
    return static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), value) -
                                    sorted.begin());
}

template <typename T> bool holds(const std::vector<T>& sorted, T value) {
    return std::binary_search(sorted.begin(), sorted.end(), value);
}

constexpr std::int32_t kNoBottom = INT32_MIN;

} // namespace

LabelInterferenceIndex::LabelInterferenceIndex(const MapFrame& frame, bool firstHalf,
                                               std::span<const MarkerObject* const> labels)
    : frame_(frame), sigma_(firstHalf ? 1 : -1), maxKeyAbove_(labels.size()),
      negKeyAbove_(labels.size()), maxKeyBelow_(labels.size()), negKeyBelow_(labels.size()) {
    for (const MarkerObject* label : labels) {
        positions_.push_back(layoutPosition(*label, frame_));
        tops_.push_back(label->bounds.top);
        areaTops_.push_back(labelArea(*label).top);
    }
    sortUnique(positions_);
    sortUnique(tops_);
    sortUnique(areaTops_);
    positionTaken_.assign(positions_.size(), 0);
    topTaken_.assign(tops_.size(), 0);
    while (leaves_ < areaTops_.size())
        leaves_ *= 2;
    lowestBottom_.assign(2 * leaves_, kNoBottom);
    leftmostLeft_.assign(2 * leaves_, INT32_MAX);
    rightmostRight_.assign(2 * leaves_, INT32_MIN);
    firstArea_.assign(areaTops_.size(), -1);
}

// Two labels a (asked about) and b (a member) with tops ta != tb are out of order when
// trunc((pb - pa) / (tb - ta)) * sigma < 0. With sigma = +1 that means: b above a
// (tb < ta) and pb + tb >= pa + ta, or b below a and pb + tb <= pa + ta. With sigma = -1:
// b below a and pb - tb >= pa - ta, or b above a and pb - tb <= pa - ta.
std::int64_t LabelInterferenceIndex::orderKey(std::int64_t position, std::int32_t top) const {
    return position + sigma_ * std::int64_t(top);
}

void LabelInterferenceIndex::add(const MarkerObject& label) {
    const std::int64_t position = layoutPosition(label, frame_);
    const std::int32_t top = label.bounds.top;
    positionTaken_[rankIn(positions_, position)] = 1;
    const std::size_t rank = rankIn(tops_, top);
    topTaken_[rank] = 1;
    if (!frame_.linear) {
        const std::int64_t key = orderKey(position, top);
        const std::size_t mirrored = tops_.size() - 1 - rank;
        maxKeyAbove_.raise(rank, key);
        negKeyAbove_.raise(rank, -key);
        maxKeyBelow_.raise(mirrored, key);
        negKeyBelow_.raise(mirrored, -key);
    }
    const Rect area = labelArea(label);
    const std::size_t areaRank = rankIn(areaTops_, area.top);
    nextArea_.push_back(firstArea_[areaRank]);
    firstArea_[areaRank] = static_cast<std::int32_t>(areas_.size());
    areas_.push_back(area);
    // A range that already reaches as far as the area on every side has ancestors that do too.
    for (std::size_t node = leaves_ + areaRank; node > 0; node /= 2) {
        if (lowestBottom_[node] >= area.bottom && leftmostLeft_[node] <= area.left &&
            rightmostRight_[node] >= area.right)
            break;
        lowestBottom_[node] = std::max(lowestBottom_[node], area.bottom);
        leftmostLeft_[node] = std::min(leftmostLeft_[node], area.left);
        rightmostRight_[node] = std::max(rightmostRight_[node], area.right);
    }
}

bool LabelInterferenceIndex::outOfOrderWithAny(std::int64_t key, std::int32_t top) const {
    // Members above have smaller tops (the ranks before `above`); members below larger ones,
    // counted from the bottom in the mirrored trees. The negated trees give minima.
    const std::size_t above = rankIn(tops_, top);
    const std::size_t below =
        static_cast<std::size_t>(tops_.end() - std::upper_bound(tops_.begin(), tops_.end(), top));
    if (sigma_ > 0)
        return maxKeyAbove_.below(above) >= key || negKeyBelow_.below(below) >= -key;
    return maxKeyBelow_.below(below) >= key || negKeyAbove_.below(above) >= -key;
}

bool LabelInterferenceIndex::areaOverlapsIn(std::size_t node, std::size_t first, std::size_t last,
                                            std::size_t end, const Rect& area) const {
    // Only ranges whose areas start above `end` and reach below the area's top, left of its
    // right edge and right of its left edge can hold an overlapping member.
    if (first >= end || lowestBottom_[node] <= area.top || leftmostLeft_[node] >= area.right ||
        rightmostRight_[node] <= area.left)
        return false;
    if (node >= leaves_) {
        for (std::int32_t i = firstArea_[first]; i >= 0; i = nextArea_[std::size_t(i)])
            if (areas_[std::size_t(i)].intersects(area))
                return true;
        return false;
    }
    const std::size_t middle = first + (last - first) / 2;
    return areaOverlapsIn(2 * node, first, middle, end, area) ||
           areaOverlapsIn(2 * node + 1, middle, last, end, area);
}

bool LabelInterferenceIndex::areaOverlapsAny(const Rect& area) const {
    const std::size_t end = rankIn(areaTops_, area.bottom); // members starting above it
    return areaOverlapsIn(1, 0, leaves_, std::min(end, areaTops_.size()), area);
}

bool LabelInterferenceIndex::interferesWithAny(const MarkerObject& label) const {
    const std::int64_t position = layoutPosition(label, frame_);
    const std::int32_t top = label.bounds.top;
    if (holds(positions_, position) && positionTaken_[rankIn(positions_, position)])
        return true;
    if (!frame_.linear && holds(tops_, top) && topTaken_[rankIn(tops_, top)])
        return true;
    if (!frame_.linear && outOfOrderWithAny(orderKey(position, top), top))
        return true;
    return areaOverlapsAny(labelArea(label));
}

} // namespace orbicle
