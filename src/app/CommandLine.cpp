/*
 * Turns the program's arguments into one decision and carries out the one that opens a file. The
 * raw arguments can be searched for help and version flags on their own, while parsing sorts by
 * count alone into nothing, one file or bad usage. A file's name is held twice, as Qt text and as
 * native bytes, and opening uses the bytes.
 */
#include "app/CommandLine.h"

#include "ProgramVersion.h"

#include "gui/shared/RunCommand.h"

#include "gui/mainwindow/MainWindow.h"
#include "gui/shared/NativePath.h"

#include <QCoreApplication>

#include <filesystem>
#include <string_view>

namespace drova {

// Flags are not recognised here: a lone "--help" would come out as a file name, so earlyAnswer has
// to be asked first.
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
    // Both counts must agree for argv[1] to be the file. If Qt has taken options of its own out of
    // the list, argc may still be 4 while the list holds 2, and the converted name is kept.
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
        "written by the first Save. A calculator text or group file (.92t, .89t,\n"
        ".9xt, .v2t, .92g...) is imported, as Files, Import does; an e-book, a web\n"
        "page or Markdown is imported as a book.\n"
        "  --help     print this and end\n"
        "  --version  print the version and end\n"
        "\n"
        "Files:\n"
        "  ~/.config/Kalp Software/DAdiziZazi.conf  the settings (the window, the\n"
        "                    cable, the recent files, the compression options)\n"
        "  ~/.local/share/Radirizori Varov Uderiv/recovery  what was typed and not\n"
        "                    saved, offered again at the next start (both folders\n"
        "                    follow $XDG_CONFIG_HOME and $XDG_DATA_HOME)\n"
        "Exit status: 0 once the window is closed, 2 bad usage.\n"
        "\n"
        "Examples:\n"
        "  drova story.txt   edit a text\n"
        "  drova notes.89t   import a calculator text to edit it\n");
}

QString CommandLine::version() {
    return QStringLiteral("drova %1\n").arg(QLatin1String(kProgramVersion));
}

// The first match at any position wins, so "story.txt --version" gives Version. Empty means only
// that neither flag was found, even when other arguments are present.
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
        // This form of exists returns false on an error instead of throwing.
        if (!std::filesystem::exists(line.nativeFile, error))
            window.files().startNamed(line.nativeFile);
        else
            window.files().openNative(line.nativeFile);
    });
}

} // namespace drova
