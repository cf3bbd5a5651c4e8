#include "cli/ExportCli.h"
#include "core/files/ReplaceFile.h"

#include <iostream>

int main(int argc, char** argv) {
    drova::letWritesFailPastTheFileSizeLimit();
    return drova::runExportCli(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr);
}
