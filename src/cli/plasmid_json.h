#pragma once

#include <nlohmann/json.hpp>

namespace orbicle {
class PlasmidManager;
class ObjectBase;
struct Feature;
struct FontDescr;
class SequenceData;
struct PlasmidOptions;
} // namespace orbicle

namespace orbicle::cli {

using Json = nlohmann::ordered_json;

/// JSON forms of the stored model, every field under its model name.
Json fontToJson(const FontDescr& font);
Json optionsToJson(const PlasmidOptions& options);
Json objectToJson(const ObjectBase& object);
Json featureToJson(const Feature& feature);
Json sequenceToJson(const SequenceData& sequence, bool withBases);
Json plasmidToJson(const PlasmidManager& plasmid, std::uint32_t fileVersion, bool withBases);

/// Text as JSON: the bytes are taken as Latin-1 so any byte string gives valid UTF-8.
Json textToJson(const std::string& bytes);

} // namespace orbicle::cli
