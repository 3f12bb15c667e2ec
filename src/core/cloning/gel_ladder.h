#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// A size standard run beside the samples: its name and band sizes in base pairs.
struct GelLadder {
    std::string name;
    std::vector<std::int32_t> sizes;
};

/// 0.5 to 10 kb.
GelLadder oneKbLadder();
/// 100 to 1500 bp.
GelLadder hundredBpLadder();

/// The ladder a --ladder option names: "1kb", "100bp", or the user's own as sizes in base
/// pairs separated by commas ("3000,1000,500"); nullopt for anything else (a size must be a
/// whole number from 1 to 10^9).
std::optional<GelLadder> ladderNamed(std::string_view text);

} // namespace orbicle
