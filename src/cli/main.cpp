#include "cli/cli_command.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    orbicle::cli::CliStreams io{std::cout, std::cerr};
    return orbicle::cli::runCli(args, io);
}
