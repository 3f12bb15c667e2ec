#include "cli_test_support.h"

#include "core/model/plasmid_file.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace orbicle::test {

CliRun runCommand(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    cli::CliStreams io{out, err};
    CliRun run;
    run.status = cli::runCli(args, io);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string dataPath(const std::string& relative) {
    return std::string(ORBICLE_TEST_DATA) + "/" + relative;
}

void CliTest::SetUp() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("orbicle-cli-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" +
            test->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
}

void CliTest::TearDown() {
    std::filesystem::remove_all(dir_);
}

std::string CliTest::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
}

std::string CliTest::writePlasmid(const std::string& name, const PlasmidManager& plasmid) const {
    const Result written = writePlasmidFile(path(name), plasmid);
    EXPECT_TRUE(written) << written.description();
    return path(name);
}

} // namespace orbicle::test
