/*
 * Holds the one subcommand table that runCli dispatches on, that the help text lists, and that
 * runsWithoutQt and reportUsage consult. The table is built once, on first call, as a
 * function-local static, so its order is the help order. Lookups scan it from front to back by
 * exact name, and the first matching entry wins.
 */
#include "cli/cli_commands.h"

namespace orbicle::cli {

const std::vector<CliCommand>& allCommands() {
    // The fourth field is withoutQt, and only detect, read, genbank and tm set it to true. The
    // usage strings are printed both by --help and by reportUsage after a bad call, so a change to
    // a command's options that skips its string leaves both of those lines out of date.
    static const std::vector<CliCommand> commands = {
        {"new", "new -o OUT.pls --length N [--title T] [--linear]", runNew},
        {"info", "info FILE.pls", runInfo},
        {"dump", "dump FILE.pls --json [--bases]", runDump},
        {"roundtrip", "roundtrip IN.pls -o OUT.pls", runRoundtrip},
        {"detect", "detect FILE [--json]", runDetect, true},
        {"read", "read FILE [--entry N] [--json]", runRead, true},
        {"genbank", "genbank FILE [--entry N] [--json] [--bases]", runGenBank, true},
        {"import", "import FILE -o OUT.pls [--entry N]", runImport},
        {"convert",
         "convert IN -o OUT.gb|OUT.fa|OUT.embl [--format genbank|fasta|embl] [--entry N]",
         runConvert},
        {"edit", "edit IN.pls -o OUT.pls OP [ARGS]", runEdit},
        {"render",
         "render FILE -o OUT.png|OUT.svg|OUT.pdf [--size WxH] [--layout standard|classic] "
         "[--orfs] [--gc [WINDOW]] [--json]",
         runRender},
        {"export",
         "export FILE.pls -o OUT.gif|OUT.pcx|OUT.tif|OUT.wmf [--size WxH] "
         "[--layout standard|classic] [--json]",
         runExport},
        {"enzymes", "enzymes import TEXT -o FILE.ENZ | enzymes list [FILE.ENZ] [--json]",
         runEnzymes},
        {"sites",
         "sites FILE [--enzymes FILE.ENZ] [--enzyme-set full|default] [--linear] "
         "[--json | --format text|json|tsv]",
         runSites},
        {"label",
         "label IN.pls -o OUT.pls (--enzymes NAME[,NAME...] | --cuts MIN-MAX "
         "[--enzyme-set default|full]) "
         "[--enzyme-file FILE.ENZ] | --features all|KEY[,KEY...] [--layout standard|classic]",
         runLabel},
        {"orfs",
         "orfs FILE [--min-codons N] [--table 1|11] [--alternative-starts] [--nested] [--linear] "
         "[--json]",
         runOrfs},
        {"find", "find FILE PATTERN [--mismatches K] [--linear] [--json]", runFind},
        {"digest", "digest FILE.pls [--json]", runDigest},
        {"listing", "listing FILE.pls [-o OUT.txt]", runListing},
        {"map",
         "map FILE -o OUT.png|OUT.svg|OUT.pdf [--entry N] [--features all|none|KEY[,KEY...]] "
         "[--cuts MIN-MAX | --enzymes NAME[,NAME...] | --no-sites] [--enzyme-set default|full] "
         "[--enzyme-file FILE.ENZ] "
         "[--size WxH] [--layout standard|classic] [--orfs] [--gc [WINDOW]] [--save OUT.pls] "
         "[--json]",
         runMap},
        {"print",
         "print FILE.pls -o OUT.pdf [--view map|digest|sequence] [--layout standard|classic] "
         "[--json]",
         runPrint},
        {"gel",
         "gel FILE.pls -o OUT.png|OUT.svg|OUT.pdf [--enzymes NAME[,NAME...] | --cuts MIN-MAX] "
         "[--enzyme-file FILE.ENZ] [--ladder 1kb|100bp|SIZE,SIZE...] [--size WxH] [--json]",
         runGel},
        {"pcr",
         "pcr TEMPLATE FWD REV -o OUT.pls|OUT.gb|OUT.fa|OUT.embl [--mismatches K] [--product N] "
         "[--json]",
         runPcr},
        {"clone",
         "clone VECTOR --cut E1[,E2] INSERT --cut E3[,E4] -o OUT.pls|OUT.gb|OUT.fa|OUT.embl "
         "[--orientation forward|reverse] [--enzyme-file FILE.ENZ] [--json]",
         runClone},
        {"assemble",
         "assemble FRAGMENT... --method gibson|golden-gate [--enzyme BsaI] "
         "-o OUT.pls|OUT.gb|OUT.fa|OUT.embl [--json]",
         runAssemble},
        {"tm", "tm SEQ [--na mM] [--mg mM] [--dntp mM] [--primer-nm nM] [--json]", runTm, true},
    };
    // The static lives until the program ends, so the name and usage pointers in the returned
    // table stay valid for every caller.
    return commands;
}

// This is a linear scan by exact name. An unknown name yields an empty view, and reportUsage then
// prints "usage: " with nothing after it.
std::string_view commandUsage(std::string_view name) {
    for (const CliCommand& command : allCommands())
        if (name == command.name)
            return command.usage;
    return {};
}

} // namespace orbicle::cli
