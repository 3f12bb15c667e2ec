// Every command that writes a file replaces it completely or not at all, and refuses input
// that is not a plasmid or sequence file at once, naming the file and what is wrong.
#include "cli_test_support.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"
#include "support/file_size_limit.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace orbicle::cli {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::readBytes;

/// One command of each kind of output, writing `OUT` from the plasmid `IN`.
struct Writer {
    const char* command;
    // Added to every output name, so the name suits the command that writes it.
    const char* extension;
    /// What the command says when the disk fills up under it.
    const char* fullDiskReason;
};

// Five writers with five different extensions, so a folder can hold one output from each;
// command() runs each one as COMMAND IN -o OUT.
const Writer kWriters[] = {
    {"listing", ".txt", "File too large"},
    {"render", ".png", "File too large"},
    {"export", ".tif", "File too large"},
    {"roundtrip", ".pls", "File too large"},
    // The printing system writes the PDF itself and does not say why a write failed.
    {"print", ".pdf", "the printed file was not written completely"},
};

class OutputSafety : public test::CliTest {
  protected:
    // Creates real/ as the folder for the symlink targets and builds a 2000-base plasmid whose
    // bases repeat ATGC, since (i * 7) % 4 runs 0, 3, 2, 1; its bytes are kept so files can be
    // compared with them later.
    void SetUp() override {
        CliTest::SetUp();
        fs::create_directories(dir_ / "real");
        PlasmidManager plasmid;
        auto sequence = std::make_unique<SequenceData>();
        sequence->definition = "pSafe";
        for (int i = 0; i < 2000; ++i)
            sequence->bases += "ACGT"[(i * 7) % 4];
        plasmid.setSequence(std::move(sequence), false);
        plasmidBytes_ = orbicle::writePlasmid(plasmid);
        input_ = writeFile("in.pls", plasmidBytes_);
    }

    // Sorted, so two listings of the same folder compare equal whatever order the directory
    // yields; subfolders are not entered.
    std::vector<std::string> entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> command(const Writer& writer, const std::string& in,
                                            const std::string& out) {
        return {writer.command, in, "-o", out};
    }

    std::string input_;
    std::string plasmidBytes_;
};

// Runs each writer against each target. Before each run it takes the old bytes and the folder
// listing. Afterwards it checks the exit code, the exact message with OUT, the old bytes and an
// unchanged listing, so no temporary file may be left behind.
TEST_F(OutputSafety, FailuresKeepTheOldFileAndSayWhy) {
    struct Target {
        const char* name;
        std::function<std::string(const std::string& extension)> prepare; // gives OUT
        std::function<const char*(const Writer&)> reason;
        // Only the full-disk target sets this; a file size limit of 1000 is then in force while
        // the command runs.
        bool fullDisk = false;
    };
    const Target targets[] = {
        {"full disk",
         [&](const std::string& ext) {
             writeFile("old" + ext, "previous");
             return path("old" + ext);
         },
         [](const Writer& w) { return w.fullDiskReason; }, true},
        {"read-only file",
         [&](const std::string& ext) {
             writeFile("locked" + ext, "previous");
             // Replaces the permissions with owner read only, so the file cannot be opened for
             // writing.
             fs::permissions(path("locked" + ext), fs::perms::owner_read);
             return path("locked" + ext);
         },
         [](const Writer&) { return "Permission denied"; }},
        {"directory",
         [&](const std::string& ext) {
             fs::create_directories(path("folder" + ext));
             return path("folder" + ext);
         },
         [](const Writer&) { return "Is a directory"; }},
        {"missing folder", [&](const std::string& ext) { return path("no/such" + ext); },
         [](const Writer&) { return "No such file or directory"; }},
    };
    for (const Writer& writer : kWriters)
        for (const Target& target : targets) {
            SCOPED_TRACE(std::string(writer.command) + ", " + target.name);
            const std::string out = target.prepare(writer.extension);
            // A directory or a path in a missing folder has no old bytes, and the content check
            // below skips them.
            const std::string before = fs::is_regular_file(out) ? readBytes(out) : "";
            const std::vector<std::string> folderBefore = entries(dir_);
            CliRun result;
            {
                std::optional<test::FileSizeLimit> limit;
                if (target.fullDisk)
                    limit.emplace(1000);
                result = test::runCommand(command(writer, input_, out));
            }
            EXPECT_EQ(result.status, kExitBadInput);
            EXPECT_EQ(result.err, "orbicle-cli: " + out + ": " + target.reason(writer) + "\n");
            if (fs::is_regular_file(out)) {
                EXPECT_EQ(readBytes(out), before);
            }
            EXPECT_EQ(entries(dir_), folderBefore) << "nothing half-written left behind";
        }
}

TEST_F(OutputSafety, ASymbolicLinkHasItsTargetWrittenAndStays) {
    for (const Writer& writer : kWriters) {
        SCOPED_TRACE(writer.command);
        const std::string ext = writer.extension;
        writeFile("real/map" + ext, "previous");
        // The link's target is relative, so it resolves inside dir_ to real/map with the writer's
        // extension.
        fs::create_symlink("real/map" + ext, dir_ / ("link" + ext));
        const CliRun result = test::runCommand(command(writer, input_, path("link" + ext)));
        EXPECT_EQ(result.status, kExitOk) << result.err;
        EXPECT_TRUE(fs::is_symlink(dir_ / ("link" + ext)));
        EXPECT_NE(readBytes(path("real/map" + ext)), "previous");
        EXPECT_GT(fs::file_size(path("real/map" + ext)), 100u);
    }
    // real/ ends with exactly one file per writer, so nothing else was created next to the
    // targets.
    EXPECT_EQ(entries(dir_ / "real").size(), std::size(kWriters));
}

// Reaches the input four ways: by its path, by a path through ".", by a symbolic link and by a
// hard link with another name. Each way must be refused with the input bytes unchanged, so the
// check cannot rest on comparing path strings.
TEST_F(OutputSafety, AnOutputThatIsTheInputIsRefused) {
    for (const Writer& writer : kWriters) {
        if (std::string(writer.command) == "roundtrip")
            continue; // a plasmid written over itself is an edit in place, and allowed
        SCOPED_TRACE(writer.command);
        const std::string ext = writer.extension;
        // named so the output check passes
        const std::string input = writeFile("plasmid" + ext, plasmidBytes_);
        fs::create_symlink("plasmid" + ext, dir_ / ("soft" + ext));
        fs::create_hard_link(input, dir_ / ("hard" + ext));
        for (const std::string& out : {input, (dir_ / "." / ("plasmid" + ext)).string(),
                                       path("soft" + ext), path("hard" + ext)}) {
            const CliRun result = test::runCommand(command(writer, input, out));
            EXPECT_EQ(result.status, kExitBadInput) << out;
            EXPECT_EQ(result.err,
                      "orbicle-cli: " + out + ": is the input file; choose another output\n");
            EXPECT_EQ(readBytes(input), plasmidBytes_) << out;
        }
    }
}

TEST_F(OutputSafety, WhatIsNotAPlasmidOrASequenceIsRefusedAtOnce) {
    fs::create_directories(dir_ / "folder");
    // A reader opening a FIFO that has no writer blocks, and /dev/zero never ends, so both must be
    // refused before any read.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);

    PlasmidManager mismatched;
    // The fields are set directly, so the stored length of 100 disagrees with the 4 bases of the
    // sequence.
    mismatched.sequence = std::make_unique<SequenceData>();
    mismatched.sequence->bases = "ACGT";
    mismatched.length = 100;
    writeFile("mismatched.pls", orbicle::writePlasmid(mismatched));
    PlasmidManager negative;
    negative.length = -5;
    writeFile("negative.pls", orbicle::writePlasmid(negative));
    std::string newer = plasmidBytes_;
    newer[1] = 0x02; // stream version 0x0102
    writeFile("newer.pls", newer);

    struct Case {
        std::vector<std::string> args;
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {{"detect"}, path("folder"), "Is a directory"},
        {{"genbank"}, path("folder"), "Is a directory"},
        {{"detect"}, path("pipe"), "not a regular file"},
        {{"genbank"}, "/dev/zero", "not a regular file"},
        {{"info"}, path("pipe"), "not a regular file"},
        {{"info"}, "/dev/zero", "not a regular file"},
        {{"sites"}, path("pipe"), "not a regular file"},
        {{"info"}, path("missing.pls"), "No such file or directory"},
        {{"info"},
         path("mismatched.pls"),
         "plasmid length 100 does not match its sequence of 4 bases at byte 37"},
        {{"info"}, path("negative.pls"), "negative plasmid length -5 at byte 37"},
        {{"info"}, path("newer.pls"), "unsupported stream version 0x0102 at byte 1"},
    };
    // Each case appends the file to its command words; every refusal exits kExitBadInput with the
    // file's path before the reason.
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back(c.file);
        SCOPED_TRACE(args[0] + " " + c.file);
        const CliRun result = test::runCommand(args);
        EXPECT_EQ(result.status, kExitBadInput);
        EXPECT_EQ(result.err, "orbicle-cli: " + c.file + ": " + c.reason + "\n");
    }
}

} // namespace
} // namespace orbicle::cli
