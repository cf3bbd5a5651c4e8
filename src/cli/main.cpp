#include "cli/ExportCli.h"

#include <iostream>

int main(int argc, char** argv) {
    return drova::runExportCli(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr);
}
