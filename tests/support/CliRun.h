#pragma once

#include "cli/ExportCli.h"

#include <sstream>
#include <string>
#include <vector>

namespace drova::test {

// One run of the command-line exporter, in process, with what it printed.
struct CliRun {
    int code;
    std::string out;
    std::string err;
};

inline CliRun cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = drova::runExportCli(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace drova::test
