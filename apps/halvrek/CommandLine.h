#pragma once
// Every command reads its arguments through CLI11: `--help` on each, and an error that names the bad
// argument, shows the command's usage and ends with exit code 2. Heavy: included by the command files only.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "EventText.h"

namespace Halvrek::App {

// The command's usage line, as its help starts.
inline std::string UsageLine(const CLI::App& app) {
    const std::string help = app.help();
    const size_t start = help.find("Usage:");
    if (start == std::string::npos) return app.get_name();
    const size_t end = help.find('\n', start);
    return help.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Reads argv[first] on into the command's options. -1: go on and run the command; otherwise the exit
// code to end with: 0 after the help was printed, 2 after a usage error was printed.
inline int ParseCommandLine(CLI::App& app, int argc, char** argv, int first, std::ostream& out = std::cout,
                            std::ostream& err = std::cerr) {
    std::vector<std::string> args;
    for (int i = argc - 1; i >= first; --i) args.emplace_back(argv[i]);  // CLI11 takes them last first
    try {
        app.parse(args);
    } catch (const CLI::CallForHelp&) {
        const std::string help = app.help();
        out << help << (help.ends_with('\n') ? "" : "\n");
        return 0;
    } catch (const CLI::ParseError& e) {
        err << app.get_name() << ": " << Printable(e.what()) << "\n" << UsageLine(app) << " (try --help)\n";
        return 2;
    }
    return -1;
}

// A usage error found after parsing (options that do not go together): printed as the parser's are.
inline int UsageError(const CLI::App& app, const std::string& why, std::ostream& err = std::cerr) {
    err << app.get_name() << ": " << Printable(why) << "\n" << UsageLine(app) << " (try --help)\n";
    return 2;
}

}  // namespace Halvrek::App
