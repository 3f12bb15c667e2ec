/*
 * Loads one molecule from a plasmid file or a sequence file, checks output paths, and writes a
 * molecule either as a sequence record or as a plasmid file with its map. The output path's
 * extension decides both the check and the kind of file written.
 */
#include "cli/molecule_files.h"

#include "cli/cli_args.h"
#include "cli/cli_context.h"
#include "cli/cli_enzyme_file.h"
#include "cli/plasmid_loading.h"
#include "cli/sequence_output.h"
#include "core/cloning/molecule_file.h"
#include "core/model/plasmid_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace orbicle::cli {

namespace {

std::string lowerExtension(const std::string& path) {
    // Lower-cases the extension, so "Map.PLS" gives ".pls".
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

/// The record's name without what a LOCUS line writes after it (length, type, date).
std::string firstWord(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    // With no whitespace after the name, find_first_of returns npos and substr keeps the rest: "
    // pUC19 2686 bp" gives "pUC19", and "pUC19" gives itself.
    return text.substr(start, text.find_first_of(" \t", start) - start);
}

bool writesPlasmidFile(const std::string& path) {
    return lowerExtension(path) == ".pls";
}

} // namespace

std::optional<Molecule> loadMolecule(const std::string& path, std::ostream& err) {
    Topology topology = Topology::Circular;
    // Decided before loading, because it chooses where the topology comes from below.
    const bool plasmidFile = readsAsPlasmidFile(path);
    std::unique_ptr<SequenceData> data = loadSequence(path, err, topology);
    if (!data)
        return std::nullopt;
    if (data->bases.empty()) {
        reportFileError(err, path, "the sequence has no bases");
        return std::nullopt;
    }
    Molecule molecule;
    molecule.name = firstWord(data->name);
    if (molecule.name.empty())
        molecule.name = std::filesystem::path(path).stem().string();
    molecule.bases = std::move(data->bases);
    // A sequence file is circular when it says so (a GenBank LOCUS line, SnapGene's flags).
    molecule.circular =
        plasmidFile ? topology == Topology::Circular : data->circular && !data->linear;
    molecule.features = std::move(data->features);
    return molecule;
}

bool checkProductOutput(const std::string& path, std::ostream& err) {
    if (writesPlasmidFile(path) || sequenceFormatForPath(path))
        return true;
    reportUsageError(err,
                     path + ": the extension names no format (.pls, " + kSequenceExtensions + ")");
    return false;
}

bool reportOutputIsAnInput(const std::vector<std::string>& inputs, const std::string& output,
                           std::ostream& err) {
    return std::any_of(inputs.begin(), inputs.end(), [&](const std::string& input) {
        // any_of stops at the first match, so at most one error line is printed.
        return reportOutputIsInput(err, input, output);
    });
}

bool saveMolecule(const std::string& path, const Molecule& molecule, const std::string& title,
                  std::ostream& err) {
    if (!writesPlasmidFile(path)) {
        SequenceData record;
        record.name = molecule.name;
        record.definition = title;
        record.bases = molecule.bases;
        record.features = molecule.features;
        record.circular = molecule.circular;
        // The dereference relies on checkProductOutput having passed: any path that is not .pls
        // must name a sequence format.
        const Result written = writeSequenceOutput(path, record, *sequenceFormatForPath(path));
        // reportIfFailed returns true on failure, so the negation gives success.
        return !reportIfFailed(err, path, written);
    }
    PlasmidManager plasmid;
    // The measurer is set before makePlasmidOf builds the map's objects.
    plasmid.setMeasurer(&labelMeasurer());
    makePlasmidOf(plasmid, molecule, title);
    return static_cast<bool>(savePlasmid(path, plasmid, err));
}

} // namespace orbicle::cli
