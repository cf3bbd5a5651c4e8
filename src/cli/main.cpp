#include "cli/ExportCli.h"
#include "core/files/RemovedOnSignal.h"
#include "core/files/ReplaceFile.h"
#include "core/messages/Translation.h"

#include <filesystem>

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

std::string utf8Of(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

} // namespace

// The command line in UTF-16, whatever the code page: every name and -n
// value arrives whole, as UTF-8 from here on.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(utf8Of(argv[i]));
    // The calculator file on standard output is bytes: no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8); // the messages are UTF-8
    return drova::runExportCli(args, std::cout, std::cerr);
}

#else

int main(int argc, char** argv) {
    // The messages in the user's language, from the catalogue beside the
    // program (the build folder) or installed with it.
    std::error_code noProgramPath;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", noProgramPath);
    if (!noProgramPath)
        drova::useMessageCatalogue(drova::catalogueFolderFor(program.parent_path()));
    drova::letWritesFailPastTheFileSizeLimit();
    // Interrupted, the program leaves no temporary file and no half-made set.
    drova::removeOnTerminatingSignals();
    return drova::runExportCli(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                               std::cerr);
}

#endif
