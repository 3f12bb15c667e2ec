/*
 * Tests SafeFileWriter and the helpers writeFileSafely, checkInputFile, readWholeFile and
 * isSameFile against real files in a fresh folder for each test. Each test creates its targets
 * with put, drives a writer through open, stream or write, and commit, then reads the result back
 * with contents. It also checks entries to see that no temporary is left in the folder. Failure
 * cases compare the Result's status and reason text. Tests that lower the file size limit or raise
 * a signal run the write in a forked child through statusOfChild, so the test process itself is
 * not hit.
 */
#include "core/model/file_io.h"
#include "core/model/safe_file_writer.h"
#include "core/model/temporary_file_guard.h"
#include "support/file_size_limit.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace orbicle;
namespace fs = std::filesystem;

namespace {

class SafeFileWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep separate runs of the binary, and separate tests in
        // one run, out of each other's folders.
        dir_ = fs::temp_directory_path() /
               ("orbicle-safe-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first removes anything left by an earlier run that crashed with the same pid
        // and test name, so entries() starts from an empty folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Names may hold subfolders, as in "real/map.txt", because they are joined under dir_.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    static void put(const std::string& file, const std::string& bytes) {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before the next line changes its permissions or reads it.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string contents(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        // Reads every byte in binary mode; a file that cannot be opened gives an empty string.
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    /// The names in the folder, to see that no temporary is left behind.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        // Sorting makes the comparison with expected name lists independent of directory iteration
        // order.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(SafeFileWriterTest, ReplacesTheFileWholeAndKeepsItsPermissions) {
    const std::string target = path("out.txt");
    put(target, "old contents that are longer");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    SafeFileWriter writer(target);
    ASSERT_TRUE(writer.open());
    // The temporary is created in the same folder as the target, not in a system temporary folder.
    EXPECT_EQ(fs::path(writer.temporaryPath()).parent_path(), dir_) << "beside the target";
    EXPECT_EQ(contents(target), "old contents that are longer") << "untouched until commit";
    EXPECT_EQ(fs::status(writer.temporaryPath()).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
        << "no wider than the file it replaces while it is written";
    // The stream and write share one position: "abcdef" is written, byte 1 is overwritten with X,
    // and the seek to the end makes "!" append, giving "aXcdef!".
    writer.stream() << "abcdef";
    writer.stream().seekp(1);
    writer.stream() << "X"; // a header patched after the body, as the TIFF writer does
    writer.stream().seekp(0, std::ios::end);
    writer.write("!");
    ASSERT_TRUE(writer.commit());

    EXPECT_EQ(contents(target), "aXcdef!");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only the target is left, so commit consumed the temporary.
    EXPECT_EQ(entries(), std::vector<std::string>{"out.txt"});
}

TEST_F(SafeFileWriterTest, WritesThroughSymbolicLinksAndKeepsThem) {
    fs::create_directories(dir_ / "real");
    put(path("real/map.txt"), "old");
    // The links are relative to dir_: link.txt leads to hop, and hop leads to real/map.txt.
    fs::create_symlink("real/map.txt", dir_ / "hop");
    fs::create_symlink("hop", dir_ / "link.txt"); // a chain of two relative links
    // The link points to a file that does not exist yet, so writing through it must create
    // real/new.txt.
    fs::create_symlink("real/new.txt", dir_ / "dangling.txt");

    ASSERT_TRUE(writeFileSafely(path("link.txt"), "new"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(contents(path("real/map.txt")), "new");

    ASSERT_TRUE(writeFileSafely(path("dangling.txt"), "created"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.txt"));
    EXPECT_EQ(contents(path("real/new.txt")), "created");
    // real holds exactly map.txt and new.txt, so no temporary was left beside the files the links
    // resolve to.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 2);
}

TEST_F(SafeFileWriterTest, RefusesWhatItMustNotReplace) {
    fs::create_directories(dir_ / "folder");
    put(path("locked"), "keep");
    // Read-only for the owner, so replacing it must be refused even though the folder is writable.
    fs::permissions(path("locked"), fs::perms::owner_read | fs::perms::group_read);
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    fs::create_symlink(dir_ / "folder", dir_ / "link-to-folder");

    struct Case {
        std::string target;
        ResultStatus status;
        const char* reason;
    };
    // A directory is refused whether it is named directly or through a link. A missing parent
    // folder is OpenFailed rather than Refused.
    const Case cases[] = {
        {path("folder"), ResultStatus::Refused, "Is a directory"},
        {path("link-to-folder"), ResultStatus::Refused, "Is a directory"},
        {path("pipe"), ResultStatus::Refused, "not a regular file"},
        {"/dev/null", ResultStatus::Refused, "not a regular file"},
        {path("locked"), ResultStatus::Refused, "Permission denied"},
        {path("missing/out.txt"), ResultStatus::OpenFailed, "No such file or directory"},
    };
    const std::vector<std::string> before = entries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const Result result = writeFileSafely(c.target, "new");
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.reason, c.reason);
        // The path in the result is the one passed in, not the resolved target of a link.
        EXPECT_EQ(result.path, c.target);
    }
    EXPECT_EQ(contents(path("locked")), "keep");
    // No refusal left a temporary or any other new entry.
    EXPECT_EQ(entries(), before);
}

TEST_F(SafeFileWriterTest, AFailedWriteKeepsThePreviousFileAndSaysWhy) {
    const std::string target = path("big.bin");
    put(target, "previous");
    const std::string large(64 * 1024, 'x');
    Result bytes, streamed;
    {
        // The block limits the life of limit, so the checks after it run without it.
        test::FileSizeLimit limit(1000);
        bytes = writeFileSafely(target, large);
        SafeFileWriter writer(target);
        ASSERT_TRUE(writer.open());
        writer.stream() << large;
        // The failed write sets badbit on the stream, and commit must then report WriteFailed
        // instead of installing a partial file.
        EXPECT_TRUE(writer.stream().bad());
        streamed = writer.commit();
    }
    // The byte-string path and the stream path must report the same status and reason.
    for (const Result& result : {bytes, streamed}) {
        EXPECT_EQ(result.status, ResultStatus::WriteFailed);
        EXPECT_EQ(result.reason, "File too large");
    }
    EXPECT_EQ(contents(target), "previous");
    EXPECT_EQ(entries(), std::vector<std::string>{"big.bin"});
}

TEST_F(SafeFileWriterTest, AnUncommittedWriterLeavesNothingBehind) {
    const std::string target = path("kept.txt");
    put(target, "kept");
    {
        SafeFileWriter writer(target);
        ASSERT_TRUE(writer.open());
        writer.write("half of it");
    }
    EXPECT_EQ(contents(target), "kept");
    EXPECT_EQ(entries(), std::vector<std::string>{"kept.txt"});
}

/// Runs `body` in a child process with the program's signal handling and returns its wait
/// status: what a signal or a limit does to the child cannot harm the test process.
template <typename Body> int statusOfChild(Body body) {
    // Buffered C stdio output is flushed before fork, so the parent and the child do not both
    // write it later.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // Only the child installs the program's signal handling, so the test process keeps its own
        // handlers.
        installWriteSignalHandling();
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST_F(SafeFileWriterTest, AFileSizeLimitIsAWriteErrorAndLeavesNoTemporary) {
    const std::string target = path("big.pls");
    put(target, "previous");
    const int status = statusOfChild([&] {
        // Only the soft limit is lowered, and only in the child: 4096 bytes against a 1 MiB write.
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        const Result written = writeFileSafely(target, std::string(1 << 20, 'A'));
        // The child exits 0 only when the write failed with the size-limit reason.
        return !written && written.reason == "File too large" ? 0 : 1;
    });
    // POSIX sends SIGXFSZ when the limit is exceeded, and the test requires the child to exit
    // normally instead of being ended by it.
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(contents(target), "previous");
    EXPECT_EQ(entries(), std::vector<std::string>{"big.pls"});
}

TEST_F(SafeFileWriterTest, AnInterruptOrTerminationRemovesTheTemporary) {
    // The target is recreated for each signal, so each round starts from the same state.
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        const std::string target = path("out.pls");
        put(target, "previous");
        const int status = statusOfChild([&] {
            SafeFileWriter writer(target);
            if (!writer.open() || !writer.write("half of it"))
                return 1;
            // The signal arrives while the temporary exists and before commit; return 2 is reached
            // only if the signal does not end the child.
            std::raise(signalNumber);
            return 2;
        });
        // The child must still die by the same signal after the temporary is removed, so its
        // parent sees the signal rather than an exit code.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child must end as the signal asks";
        EXPECT_EQ(WTERMSIG(status), signalNumber);
        EXPECT_EQ(contents(target), "previous");
        EXPECT_EQ(entries(), std::vector<std::string>{"out.pls"});
    }
}

TEST_F(SafeFileWriterTest, AWriterThatOpensTheTemporaryByNameIsCommittedToo) {
    const std::string target = path("report.pdf");
    SafeFileWriter writer(target);
    ASSERT_TRUE(writer.open());
    // The temporary keeps the target's extension, for writers that choose the format by file name.
    EXPECT_EQ(fs::path(writer.temporaryPath()).extension(), ".pdf") << "for name-driven writers";
    // The bytes are written through a separate stream opened by name, and commit still puts them
    // in place as the target.
    std::ofstream(writer.temporaryPath(), std::ios::binary | std::ios::trunc) << "%PDF";
    ASSERT_TRUE(writer.commit());
    EXPECT_EQ(contents(target), "%PDF");
    EXPECT_EQ(entries(), std::vector<std::string>{"report.pdf"});
}

TEST_F(SafeFileWriterTest, InputFilesMustBeRegularAndWithinTheLimit) {
    put(path("small.txt"), "12345");
    fs::create_directories(dir_ / "folder");
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    fs::create_symlink("small.txt", dir_ / "link.txt");

    struct Case {
        std::string path;
        std::uintmax_t limit;
        ResultStatus status;
        const char* reason;
    };
    // The limit is inclusive: five bytes pass a limit of 5 but are refused at 4. A limit of 0
    // refuses any non-empty file, and links are followed to the regular file.
    const Case cases[] = {
        {path("small.txt"), 5, ResultStatus::Ok, "ok"},
        {path("link.txt"), 5, ResultStatus::Ok, "ok"},
        {path("small.txt"), 4, ResultStatus::Refused, "file too large (over 4 bytes)"},
        {path("small.txt"), 0, ResultStatus::Refused, "file too large (over 0 bytes)"},
        {path("folder"), 100, ResultStatus::Refused, "Is a directory"},
        {path("pipe"), 100, ResultStatus::Refused, "not a regular file"},
        {"/dev/zero", 100, ResultStatus::Refused, "not a regular file"},
        {path("nothing"), 100, ResultStatus::OpenFailed, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Result result = checkInputFile(c.path, c.limit);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.reason, c.reason);
    }
    std::string bytes;
    // Opening a FIFO for reading can block until a writer appears, so the type check must come
    // before any read.
    const Result pipe = readWholeFile(path("pipe"), bytes);
    // description joins the path, ": " and the reason.
    EXPECT_EQ(pipe.description(), path("pipe") + ": not a regular file")
        << "returns at once instead of waiting";
    // A successful Result converts to true.
    ASSERT_TRUE(readWholeFile(path("link.txt"), bytes));
    EXPECT_EQ(bytes, "12345");
}

TEST_F(SafeFileWriterTest, SameFileIsRecognisedThroughLinksAndOtherSpellings) {
    put(path("a.pls"), "x");
    put(path("b.pls"), "x");
    fs::create_symlink("a.pls", dir_ / "soft.pls");
    fs::create_hard_link(dir_ / "a.pls", dir_ / "hard.pls");
    EXPECT_TRUE(isSameFile(path("a.pls"), path("a.pls")));
    EXPECT_TRUE(isSameFile(path("a.pls"), (dir_ / "." / "a.pls").string()));
    EXPECT_TRUE(isSameFile(path("a.pls"), path("soft.pls")));
    EXPECT_TRUE(isSameFile(path("a.pls"), path("hard.pls")));
    // Equal contents are not enough; the two paths must name one file.
    EXPECT_FALSE(isSameFile(path("a.pls"), path("b.pls")));
    EXPECT_FALSE(isSameFile(path("a.pls"), path("new.pls"))) << "an output not there yet";
}

} // namespace
