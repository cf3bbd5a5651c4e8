#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace drova {

// The command-line exporter: args are the words after the program name.
// Answers the exit code: 0 all written, 1 a file failed, 2 bad usage.
int runExportCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace drova
