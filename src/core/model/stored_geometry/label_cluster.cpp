/*
 * Grows a group of crowding labels from one seed and spreads them apart. gather takes candidates
 * from the seed's half of the map and uses a LabelInterferenceIndex to pull in each one that
 * interferes with a member. After every pass that added someone it calls arrange, so the next pass
 * tests against the moved labels. arrange sorts members by their recorded position, restores each
 * to its cached default placement, then shifts labels vertically and, on a circle, back out to the
 * outer radius.
 */
#include "core/model/stored_geometry/label_cluster.h"

#include "core/model/marker_object.h"
#include "core/model/stored_geometry/label_interference.h"
#include "core/model/stored_geometry/label_interference_index.h"
#include "core/model/stored_geometry/label_placement.h"

#include <algorithm>
#include <cmath>

namespace orbicle {

LabelCluster::LabelCluster(const MapFrame& frame, MarkerObject& seed) : frame_(frame) {
    join(seed, layoutPosition(seed, frame_));
}

void LabelCluster::join(MarkerObject& object, std::int64_t position) {
    members_.push_back({.object = &object, .position = position});
}

void LabelCluster::gather(std::span<MarkerObject* const> order, std::size_t first,
                          const Admits& admits) {
    const std::size_t count = order.size();
    // Labels in different halves of the map never interfere, and every member shares the
    // seed's half, so candidates from the other half are left out from the start. The others
    // wait in the order they are visited; they do not move until they join.
    const MarkerObject* seed = members_.front().object;
    const bool firstHalf = frame_.inFirstHalf(members_.front().position);
    std::vector<MarkerObject*> waiting;
    std::vector<std::int64_t> waitingPositions;
    for (std::size_t step = 0; step < count; ++step) {
        MarkerObject* candidate = order[(first + step) % count];
        if (candidate == seed || !admits(*candidate))
            continue;
        const std::int64_t position = layoutPosition(*candidate, frame_);
        if (frame_.inFirstHalf(position) != firstHalf)
            continue;
        waiting.push_back(candidate);
        waitingPositions.push_back(position);
    }
    std::vector<const MarkerObject*> involved;
    std::vector<MarkerObject*> stillWaiting;
    std::vector<std::int64_t> stillWaitingPositions;
    while (!waiting.empty()) {
        // Labels only move when the cluster is arranged, so one index serves a whole pass.
        involved.clear();
        for (const Member& member : members_)
            involved.push_back(member.object);
        involved.insert(involved.end(), waiting.begin(), waiting.end());
        // The index is given the members and every waiting candidate, because it must know up
        // front each label it will add or be asked about.
        LabelInterferenceIndex index(frame_, firstHalf, involved);
        for (const Member& member : members_)
            index.add(*member.object);

        const std::size_t before = members_.size();
        stillWaiting.clear();
        stillWaitingPositions.clear();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            if (!index.interferesWithAny(*waiting[i])) {
                stillWaiting.push_back(waiting[i]);
                stillWaitingPositions.push_back(waitingPositions[i]);
                continue;
            }
            // Members that join during a pass count for the candidates after them.
            join(*waiting[i], waitingPositions[i]);
            index.add(*waiting[i]);
        }
        // A pass that joins nobody ends the gather without arranging; if even the first pass joins
        // nobody, arrange is never called here.
        if (members_.size() == before)
            return;
        waiting.swap(stillWaiting);
        waitingPositions.swap(stillWaitingPositions);
        arrange();
    }
}

void LabelCluster::placeByDefault(Member& member) {
    MarkerObject& object = *member.object;
    // placeLabel runs once per member and its result is cached, so each arrangement restarts from
    // the same geometry instead of from where the last shift left the label.
    if (member.placement == kNotPlaced) {
        placeLabel(object, frame_);
        member.placement = placements_.size();
        placements_.push_back({object.sitePoint, object.elbowPoint, object.labelPoint,
                               object.bounds, object.alignment});
        return;
    }
    const Placement& placement = placements_[member.placement];
    object.sitePoint = placement.sitePoint;
    object.elbowPoint = placement.elbowPoint;
    object.labelPoint = placement.labelPoint;
    object.bounds = placement.bounds;
    object.alignment = placement.alignment;
}

void LabelCluster::arrange() {
    addMembersToRepaintArea();
    // Stable, so members with equal positions keep their join order, the seed ahead of later
    // arrivals. Positions are the ones recorded at join, never re-measured.
    std::stable_sort(members_.begin(), members_.end(),
                     [](const Member& a, const Member& b) { return a.position < b.position; });
    for (Member& member : members_)
        placeByDefault(member);
    // The first member's half stands for all, since gather admits only the seed's half; sigma 1
    // means later members sit lower, -1 higher.
    const int sigma = frame_.inFirstHalf(members_.front().position) ? 1 : -1;
    if (frame_.linear)
        arrangeLinear(sigma);
    else
        arrangeCircular(sigma);
    addMembersToRepaintArea();
}

std::int32_t LabelCluster::overlap(std::size_t earlier, std::size_t later, int sigma) const {
    const Rect& a = members_[earlier].object->bounds;
    const Rect& b = members_[later].object->bounds;
    return sigma > 0 ? a.bottom - b.top : b.bottom - a.top;
}

void LabelCluster::arrangeCircular(int sigma) {
    const std::size_t n = members_.size();
    const std::size_t k = n / 2;
    const bool even = n % 2 == 0;
    if (even && labelAreasOverlap(*members_[k - 1].object, *members_[k].object)) {
        // Example: an overlap of 7 with sigma 1 gives a shift of 3 + 1 = 4, so the later label
        // moves down 4 and the earlier up 4, 8 apart in all.
        const std::int32_t shift = (overlap(k - 1, k, sigma) / 2 + 1) * sigma;
        moveOnCircle(*members_[k].object, shift);
        moveOnCircle(*members_[k - 1].object, -shift);
    }
    // Example: with sigma 1, a predecessor bottom of 120 and a top of 110 give an excess of 10, so
    // the label moves down until its top is 120; labels already clear stay put.
    for (std::size_t i = k + 1; i < n; ++i) {
        const std::int32_t excess = overlap(i - 1, i, sigma);
        if (excess > 0)
            moveOnCircle(*members_[i].object, sigma * excess);
    }
    const std::size_t below = even ? k - 1 : k; // members below this index go down the list
    // The members before the middle are pushed the other way against their successors, working
    // outward; with odd n the middle member never moves.
    for (std::size_t i = below; i-- > 0;) {
        const std::int32_t excess = overlap(i, i + 1, sigma);
        if (excess > 0)
            moveOnCircle(*members_[i].object, -sigma * excess);
    }
}

void LabelCluster::arrangeLinear(int sigma) {
    const std::size_t n = members_.size();
    // Every label is moved, even one already clear, so the stack ends edge to edge: arcs hang
    // their top on the neighbour's bottom, markers rest their bottom on its top.
    auto stackAgainst = [this](MarkerObject& member, const MarkerObject& neighbour) {
        const bool pilesDown = member.kind() == ObjectKind::Arc;
        const std::int32_t dy = pilesDown ? neighbour.bounds.bottom - member.bounds.top
                                          : neighbour.bounds.top - member.bounds.bottom;
        moveVertically(member, dy);
    };
    if (sigma > 0) {
        for (std::size_t i = 1; i < n; ++i)
            stackAgainst(*members_[i].object, *members_[i - 1].object);
    } else {
        for (std::size_t i = n - 1; i-- > 0;)
            stackAgainst(*members_[i].object, *members_[i + 1].object);
    }
}

void LabelCluster::moveVertically(MarkerObject& member, std::int32_t dy) {
    // Only the label point and box move; the site and elbow points stay, so the leader line
    // stretches.
    member.labelPoint.y += dy;
    member.bounds = member.bounds.offset(0, dy);
}

void LabelCluster::moveOnCircle(MarkerObject& member, std::int32_t dy) {
    moveVertically(member, dy);
    const std::int64_t ox = std::int64_t(member.labelPoint.x) - frame_.center.x;
    const std::int64_t oy = std::int64_t(member.labelPoint.y) - frame_.center.y;
    const std::int64_t ro = frame_.outerRadius;
    if (ox * ox + oy * oy >= ro * ro)
        return;
    // Back onto the outer circle, horizontally, on the side the label is on.
    const bool rightSide = ox > 0 || (ox == 0 && member.alignment == kAlignLeft);
    // oy² is below ro² here because ox² + oy² is. Example: centre (0,0), ro 100, label point
    // (30,-60): reach is sqrt(6400) = 80, so dx is 50.
    const double reach = std::sqrt(double(ro * ro - oy * oy));
    const double targetX = double(frame_.center.x) + (rightSide ? reach : -reach);
    const auto dx = static_cast<std::int32_t>(std::trunc(targetX - member.labelPoint.x));
    member.labelPoint.x += dx;
    member.bounds = member.bounds.offset(dx, 0);
}

void LabelCluster::addMembersToRepaintArea() {
    // Called before and after arranging, so both the old and the new label areas are repainted.
    for (const Member& member : members_)
        repaint_ = repaint_.united(repaintAreaOf(*member.object));
}

} // namespace orbicle
