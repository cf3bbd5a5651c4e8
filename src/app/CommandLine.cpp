#include "app/CommandLine.h"

#include "ProgramVersion.h"

#include "gui/shared/RunCommand.h"

#include "gui/mainwindow/MainWindow.h"
#include "gui/shared/NativePath.h"

#include <QCoreApplication>

#include <filesystem>
#include <string_view>

namespace drova {

CommandLine CommandLine::parse(const QStringList& arguments) {
    if (arguments.size() <= 1)
        return {};
    if (arguments.size() == 2)
        return {Kind::OpenFile, arguments[1], nativePath(arguments[1])};
    return {Kind::Usage, {}, {}};
}

CommandLine CommandLine::parse(const QStringList& arguments, int argc, char** argv) {
    CommandLine line = parse(arguments);
#ifndef _WIN32
    if (line.kind == Kind::OpenFile && argc == 2)
        line.nativeFile = argv[1];
#else
    (void)argc;
    (void)argv;
#endif
    return line;
}

QString CommandLine::usage() {
    return QCoreApplication::translate(
        "drova::CommandLine",
        "usage: drova [FILE]\n"
        "Opens FILE, a text file, in the editor; a FILE that does not exist yet is\n"
        "written by the first Save.\n"
        "  --help     print this and end\n"
        "  --version  print the version and end\n");
}

QString CommandLine::version() {
    return QStringLiteral("drova %1\n").arg(QLatin1String(kProgramVersion));
}

CommandLine::Kind CommandLine::earlyAnswer(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return Kind::Help;
        if (arg == "--version")
            return Kind::Version;
    }
    return Kind::Empty;
}

void openFromCommandLine(MainWindow& window, const CommandLine& line) {
    if (line.kind != CommandLine::Kind::OpenFile)
        return;
    runCommand([&] {
        // As other editors do: a new file of that name, written by the first Save.
        std::error_code error;
        if (!std::filesystem::exists(line.nativeFile, error))
            window.files().startNamed(line.nativeFile);
        else
            window.files().openNative(line.nativeFile);
    });
}

} // namespace drova
