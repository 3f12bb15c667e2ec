/*
 * Groups marker labels that interfere and spreads them apart. A cluster starts from one seed.
 * gather adds candidates from the seed's map half that interfere with any member, then calls
 * arrange after each pass that added some, because moved labels can meet new ones. arrange places
 * every member again, sorts members by layout position and pushes neighbours apart along the outer
 * circle or vertically on a linear map. repaint_ collects each member's area before and after
 * moving.
 */
#include "core/map/classic/label_cluster.h"

#include "core/map/classic/label_interference.h"
#include "core/map/classic/label_interference_index.h"
#include "core/map/classic/label_placement.h"
#include "core/model/marker_object.h"

#include <algorithm>
#include <cmath>

namespace orbicle {

LabelCluster::LabelCluster(const MapFrame& frame, MarkerObject& seed) : frame_(frame) {
    members_.push_back(&seed);
}

void LabelCluster::gather(std::span<MarkerObject* const> order, std::size_t first,
                          const Admits& admits) {
    const std::size_t count = order.size();
    // Labels in different halves of the map never interfere, and every member shares the
    // seed's half, so candidates from the other half are left out from the start.
    const bool firstHalf = frame_.inFirstHalf(layoutPosition(*members_.front(), frame_));
    // A nonzero entry means skip: already a member, not admitted, or in the other half, so such
    // labels are never tested for interference.
    std::vector<char> joined(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        joined[i] =
            static_cast<char>(order[i] == members_.front() || !admits(*order[i]) ||
                              frame_.inFirstHalf(layoutPosition(*order[i], frame_)) != firstHalf);
    std::vector<const MarkerObject*> involved;
    for (;;) {
        // Labels only move when the cluster is arranged, so one index serves a whole pass.
        involved.assign(members_.begin(), members_.end());
        for (std::size_t i = 0; i < count; ++i)
            if (!joined[i])
                involved.push_back(order[i]);
        if (involved.size() == members_.size())
            return; // no candidate is left to join
        // The index covers members and remaining candidates, but only members are added to it, so
        // tests ask whether a candidate meets a member.
        LabelInterferenceIndex index(frame_, firstHalf, involved);
        for (const MarkerObject* member : members_)
            index.add(*member);

        bool added = false;
        for (std::size_t step = 0; step < count; ++step) {
            // The scan starts at `first` and wraps, e.g. count 5 and first 3 visit 3, 4, 0, 1, 2.
            const std::size_t i = (first + step) % count;
            if (joined[i] || !index.interferesWithAny(*order[i]))
                continue;
            // Members that join during a pass count for the candidates after them.
            members_.push_back(order[i]);
            index.add(*order[i]);
            joined[i] = 1;
            added = true;
        }
        if (!added)
            return;
        // Positions have changed, so the next pass rebuilds the index before testing the
        // candidates still left out.
        arrange();
    }
}

void LabelCluster::arrange() {
    // Old areas are added before moving and new ones afterwards, so both are repainted.
    addMembersToRepaintArea();
    // The stable sort keeps gather order among labels at equal positions.
    std::stable_sort(members_.begin(), members_.end(),
                     [this](const MarkerObject* a, const MarkerObject* b) {
                         return layoutPosition(*a, frame_) < layoutPosition(*b, frame_);
                     });
    for (MarkerObject* member : members_)
        placeLabel(*member, frame_);
    // sigma +1 in the first half and -1 in the other sets which way the rows are pushed.
    const int sigma = frame_.inFirstHalf(layoutPosition(*members_.front(), frame_)) ? 1 : -1;
    if (frame_.linear)
        arrangeLinear(sigma);
    else
        arrangeCircular(sigma);
    addMembersToRepaintArea();
}

std::int32_t LabelCluster::overlap(std::size_t earlier, std::size_t later, int sigma) const {
    const Rect& a = members_[earlier]->bounds;
    const Rect& b = members_[later]->bounds;
    // A positive value means the earlier label reaches into the later one in the direction sigma
    // points.
    return sigma > 0 ? a.bottom - b.top : b.bottom - a.top;
}

void LabelCluster::arrangeCircular(int sigma) {
    const std::size_t n = members_.size();
    const std::size_t k = n / 2;
    const bool even = n % 2 == 0;
    // With an even count the middle pair is split both ways. E.g. overlap 30 gives 30/2+1 = 16
    // each way, 32 apart in all; the +1 covers the halving that rounds down.
    if (even && labelAreasOverlap(*members_[k - 1], *members_[k])) {
        const std::int32_t shift = (overlap(k - 1, k, sigma) / 2 + 1) * sigma;
        moveOnCircle(*members_[k], shift);
        moveOnCircle(*members_[k - 1], -shift);
    }
    // Each member of the upper part is pushed just clear of its neighbour after that neighbour has
    // moved.
    for (std::size_t i = k + 1; i < n; ++i) {
        const std::int32_t excess = overlap(i - 1, i, sigma);
        if (excess > 0)
            moveOnCircle(*members_[i], sigma * excess);
    }
    // With an odd count the middle member k stays put, and members below it are pushed the other
    // way, down to index 0.
    const std::size_t below = even ? k - 1 : k; // members below this index go down the list
    for (std::size_t i = below; i-- > 0;) {
        const std::int32_t excess = overlap(i, i + 1, sigma);
        if (excess > 0)
            moveOnCircle(*members_[i], -sigma * excess);
    }
}

void LabelCluster::arrangeLinear(int sigma) {
    const std::size_t n = members_.size();
    auto stackAgainst = [this](MarkerObject& member, const MarkerObject& neighbour) {
        // Arcs stack with their top on the neighbour's bottom, and other markers with their bottom
        // on the neighbour's top.
        const bool pilesDown = member.kind() == ObjectKind::Arc;
        const std::int32_t dy = pilesDown ? neighbour.bounds.bottom - member.bounds.top
                                          : neighbour.bounds.top - member.bounds.bottom;
        moveVertically(member, dy);
    };
    // The chain starts from the first member when sigma is positive, else from the last.
    if (sigma > 0) {
        for (std::size_t i = 1; i < n; ++i)
            stackAgainst(*members_[i], *members_[i - 1]);
    } else {
        for (std::size_t i = n - 1; i-- > 0;)
            stackAgainst(*members_[i], *members_[i + 1]);
    }
}

void LabelCluster::moveVertically(MarkerObject& member, std::int32_t dy) {
    member.labelPoint.y += dy;
    member.bounds = member.bounds.offset(0, dy);
}

void LabelCluster::moveOnCircle(MarkerObject& member, std::int32_t dy) {
    moveVertically(member, dy);
    // The squares are taken in 64 bits so large map coordinates cannot overflow.
    const std::int64_t ox = std::int64_t(member.labelPoint.x) - frame_.center.x;
    const std::int64_t oy = std::int64_t(member.labelPoint.y) - frame_.center.y;
    const std::int64_t ro = frame_.outerRadius;
    // A label already on or outside the outer circle keeps its vertical move only.
    if (ox * ox + oy * oy >= ro * ro)
        return;
    // Back onto the outer circle, horizontally, on the side the label is on.
    const bool rightSide = ox > 0 || (ox == 0 && member.alignment == kAlignLeft);
    // E.g. centre (0,0), radius 100 and label point (50,60): reach is sqrt(10000-3600) = 80, so dx
    // is 30.
    const double reach = std::sqrt(double(ro * ro - oy * oy));
    const double targetX = double(frame_.center.x) + (rightSide ? reach : -reach);
    // Truncation toward zero can leave the label up to one unit short of the circle.
    const auto dx = static_cast<std::int32_t>(std::trunc(targetX - member.labelPoint.x));
    member.labelPoint.x += dx;
    member.bounds = member.bounds.offset(dx, 0);
}

// repaint_ only grows; nothing here clears it.
void LabelCluster::addMembersToRepaintArea() {
    for (const MarkerObject* member : members_)
        repaint_ = repaint_.united(repaintAreaOf(*member));
}

} // namespace orbicle
