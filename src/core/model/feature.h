#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace orbicle {

/// A feature of a sequence record: its key (an index into the feature-key table), up to ten
/// location numbers as the file gives them (counted from 1), and a few qualifiers.
struct Feature {
    static constexpr std::uint32_t kMaxPositions = 10;

    std::int32_t key = 0;
    std::string product;
    std::string standardName;
    std::string note;
    std::string locationText;
    std::array<std::int32_t, kMaxPositions> positions{};
    std::uint32_t count = 0;
    std::int32_t complement = 0;

    /// "key: text" for lists and map labels: the key's text, then the product, standard name or
    /// note, whichever comes first non-empty, else "Unnamed Feature".
    std::string Name() const;
    /// The short name a map label shows: the first non-empty of product, standard name and
    /// note, else the key's text.
    std::string shortName() const;
    /// A feature is worth keeping when it has any text or any position.
    bool IsValid() const;

    friend bool operator==(const Feature&, const Feature&) = default;
};

} // namespace orbicle
