#include "core/cloning/molecule_file.h"

#include "core/import/first_sequence_record.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <filesystem>
#include <fstream>

namespace orbicle {

namespace {

/// Plasmid files begin with the stream header's ':'.
bool startsLikePlasmidFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char first = 0;
    return in.get(first) && first == ':';
}

/// The record's name without what a LOCUS line writes after it (length, type, date).
std::string firstWord(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find_first_of(" \t", start) - start);
}

} // namespace

MoleculeRead readMoleculeFile(const std::string& path) {
    MoleculeRead read;
    const std::string stem = std::filesystem::path(path).stem().string();
    if (startsLikePlasmidFile(path)) {
        PlasmidManager plasmid;
        const Result result = readPlasmidFile(path, plasmid);
        if (!result) {
            read.error = result.reasonWithPlace();
            return read;
        }
        read.molecule = moleculeOfPlasmid(plasmid, stem);
        if (!read.molecule)
            read.error = "the plasmid has no bases";
        return read;
    }
    SequenceData data;
    const Result result = readFirstSequenceRecord(path, data, read.warnings);
    if (!result) {
        read.error = result.reasonWithPlace();
        return read;
    }
    if (data.bases.empty()) {
        read.error = "the record holds no bases";
        return read;
    }
    Molecule molecule;
    molecule.name = firstWord(data.name);
    if (molecule.name.empty())
        molecule.name = stem;
    molecule.bases = std::move(data.bases);
    molecule.circular = data.circular && !data.linear;
    molecule.features = std::move(data.features);
    read.molecule = std::move(molecule);
    return read;
}

std::optional<Molecule> moleculeOfPlasmid(const PlasmidManager& plasmid, const std::string& name) {
    if (!plasmid.sequence || plasmid.sequence->bases.empty())
        return std::nullopt;
    return Molecule{name, plasmid.sequence->bases, !plasmid.linear, plasmid.sequence->features};
}

void makePlasmidOf(PlasmidManager& plasmid, const Molecule& molecule, const std::string& title) {
    auto record = std::make_unique<SequenceData>();
    record->name = molecule.name;
    record->definition = title;
    record->bases = molecule.bases;
    record->features = molecule.features;
    plasmid.setSequence(std::move(record), !molecule.circular);
    plasmid.labelFeatures(molecule.features);
}

} // namespace orbicle
