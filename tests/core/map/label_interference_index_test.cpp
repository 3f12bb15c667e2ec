// The cluster index must answer exactly as testing every member would.
#include "core/model/arc_object.h"
#include "core/model/stored_geometry/label_interference.h"
#include "core/model/stored_geometry/label_interference_index.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace orbicle {
namespace {

/// Labels with random positions in one half and random, often coinciding, boxes and leader
/// points: small coordinate ranges make equal tops, equal positions, touching and
/// overlapping areas and out-of-order pairs all common.
std::vector<std::unique_ptr<MarkerObject>> randomLabels(std::mt19937& random, bool firstHalf,
                                                        int count) {
    std::uniform_int_distribution<int> position(0, 479); // arc middles stay in the half
    std::uniform_int_distribution<int> coordinate(-60, 60);
    std::uniform_int_distribution<int> size(0, 30);
    std::vector<std::unique_ptr<MarkerObject>> labels;
    for (int i = 0; i < count; ++i) {
        const int p = position(random) + (firstHalf ? 0 : 501);
        std::unique_ptr<MarkerObject> label;
        if (i % 4 == 0)
            label = std::make_unique<ArcObject>(StyleText("a"), p - 10, 20);
        else
            label = std::make_unique<MarkerObject>(StyleText("m"), p);
        const int left = coordinate(random);
        const int top = coordinate(random);
        label->bounds = {left, top, left + size(random), top + size(random)};
        label->elbowPoint = {coordinate(random), coordinate(random)};
        label->labelPoint = {coordinate(random), coordinate(random)};
        labels.push_back(std::move(label));
    }
    return labels;
}

TEST(LabelInterferenceIndex, AgreesWithTestingEveryMember) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 300; ++round) {
        MapFrame frame;
        frame.length = 1000;
        frame.linear = round % 3 == 2;
        const bool firstHalf = round % 2 == 0;
        const auto labels = randomLabels(random, firstHalf, 40);
        std::vector<const MarkerObject*> all;
        for (const auto& label : labels)
            all.push_back(label.get());

        LabelInterferenceIndex index(frame, firstHalf, all);
        std::vector<const MarkerObject*> members;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const MarkerObject& label = *all[i];
            bool expected = false;
            for (const MarkerObject* member : members)
                expected = expected || labelsInterfere(label, *member, frame);
            ASSERT_EQ(index.interferesWithAny(label), expected)
                << "round " << round << ", label " << i;
            if (i % 3 != 1) { // grow the set with most labels, as clusters do
                index.add(label);
                members.push_back(&label);
            }
        }
    }
}

} // namespace
} // namespace orbicle
