#pragma once

#include "core/model/feature.h"

#include <cstdint>
#include <vector>

namespace orbicle {

// How the features of a sequence follow an edit of its bases. Feature positions are compared
// directly with the 0-based indices of the edit. A feature with one position is a single
// position; one with two or more is the range positions[0]..positions[1] (further positions
// are carried along unchanged). Each function returns the new list: the pieces of a feature
// cut in two stand where the feature stood, and every piece made by a cut is tagged with
// " (fragment)" in its name (see markFeatureFragment).

/// The features after bases from..to were deleted from a sequence of `length` bases. A range
/// whose end lies below its start (it runs across the origin) keeps what remains of it.
std::vector<Feature> featuresAfterDeletion(const std::vector<Feature>& features, std::int32_t from,
                                           std::int32_t to, std::int32_t length);
/// The features after `count` bases were inserted before base `at`.
std::vector<Feature> featuresAfterInsertion(const std::vector<Feature>& features, std::int32_t at,
                                            std::int32_t count);
/// The features after base `p` of a sequence of `length` bases became the first.
std::vector<Feature> featuresAfterRotation(const std::vector<Feature>& features, std::int32_t p,
                                           std::int32_t length);

/// Records that a feature is a piece of a cut feature: " (fragment)" is appended to the field
/// its name is taken from (product, else standard name, else note), once. A feature with none
/// of them gets the note "Unnamed Feature (fragment)", so its name reads as before plus the tag.
void markFeatureFragment(Feature& feature);

} // namespace orbicle
