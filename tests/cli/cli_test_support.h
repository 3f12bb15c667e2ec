#pragma once

#include "cli/cli_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orbicle {
class PlasmidManager;
}

namespace orbicle::test {

/// What one run of orbicle-cli printed and returned.
struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

/// Runs orbicle-cli in this process with the arguments after the program name.
CliRun runCommand(const std::vector<std::string>& args);

/// The bytes of a file; empty when it cannot be read.
std::string readBytes(const std::string& path);

/// A fixture file under tests/data.
std::string dataPath(const std::string& relative);

/// A test with a folder of its own, made empty before the test and removed after it.
class CliTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    /// Writes the bytes as `name` in the folder; returns its path.
    std::string writeFile(const std::string& name, const std::string& bytes) const;
    /// Writes the plasmid file `name` in the folder; returns its path.
    std::string writePlasmid(const std::string& name, const PlasmidManager& plasmid) const;

    std::filesystem::path dir_;
};

} // namespace orbicle::test
