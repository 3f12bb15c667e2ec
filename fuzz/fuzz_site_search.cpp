// The site search against the plain scan: the input is a sequence, then patterns separated
// by '|' (a '^' marks the cut). Any difference in matches or counts traps.
#include "../tests/core/analysis/reference_site_search.h"

#include "core/analysis/site_search.h"
#include "core/model/sequence_data.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Everything before the first '|' is the sequence, which may be at most 2000 bases long. Each
// later '|'-separated piece becomes one enzyme site, with at most 40 enzymes and at most 40
// characters per piece.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t bar = input.find('|');
    if (bar == std::string::npos || bar > 2000)
        return 0;
    orbicle::EnzymeList enzymes;
    std::size_t start = bar + 1;
    // The test is start <= size, so a trailing '|' adds one empty site. For example, "AC|G^AATTC|"
    // gives the site GAATTC with cutOffset 1 and then an empty site.
    while (start <= input.size() && enzymes.count() < 40) {
        std::size_t end = input.find('|', start);
        if (end == std::string::npos)
            end = input.size();
        orbicle::Enzyme e;
        e.site = input.substr(start, std::min<std::size_t>(end - start, 40));
        const std::size_t cut = e.site.find('^');
        if (cut != std::string::npos) {
            e.site.erase(cut, 1);
            // The offset is the index of the '^' in the cut piece, which is the number of site
            // characters before it.
            e.cutOffset = static_cast<std::uint16_t>(cut);
        }
        e.siteLength = static_cast<std::uint16_t>(e.site.size());
        enzymes.add(e);
        start = end + 1;
    }
    enzymes.computeTwins();
    orbicle::SequenceData sequence;
    sequence.bases = input.substr(0, bar);
    for (orbicle::Topology topology : {orbicle::Topology::Circular, orbicle::Topology::Linear}) {
        // The plain scan is the expected result. findAllSites then runs with the default tuning
        // and with SiteSearchTuning{2, 0}, and both runs must give the same matches in the same
        // order and the same cut counts.
        const auto plain = orbicle::reference::findAllSitesPlain(sequence.bases, enzymes, topology);
        const auto expected = orbicle::reference::literalList(plain.inserted);
        for (const orbicle::SiteSearchTuning& tuning :
             {orbicle::SiteSearchTuning{}, orbicle::SiteSearchTuning{2, 0}}) {
            orbicle::findAllSites(sequence, enzymes, topology, {}, tuning);
            std::vector<orbicle::EnzymeMatch> found;
            sequence.matches.forEach([&](const orbicle::EnzymeMatch& m) { found.push_back(m); });
            if (found != expected || sequence.cutCounts != plain.cutCounts)
                __builtin_trap();
        }
    }
    return 0;
}
