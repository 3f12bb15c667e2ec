#pragma once

#include "core/model/feature.h"

#include <string>
#include <string_view>

namespace orbicle {

/// Sets a feature's location text and turns it into a span: the first number and the largest
/// number of the text. "complement" at the start, or a largest number below the first, marks
/// the complementary strand. join(10..20,30..40) becomes 10..40.
void ApplyFeatureLocation(Feature& feature, std::string_view text);

/// A qualifier value without the leading '=', spaces and quotes, without trailing spaces and
/// quotes, and with every "&quot;" made a double quote.
std::string CleanQualifierValue(std::string_view text);

} // namespace orbicle
