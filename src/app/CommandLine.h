#pragma once

#include <QStringList>

#include <string>

namespace drova {

class MainWindow;

// What the editor makes of its command line: nothing, or one file to open.
struct CommandLine {
    enum class Kind { Empty, OpenFile, Usage, Help, Version };
    Kind kind = Kind::Empty;
    QString file;
    std::string nativeFile; // the file's name as the system's bytes

    // `arguments` as QCoreApplication::arguments() gives them, the program first.
    static CommandLine parse(const QStringList& arguments);
    // The same from main's own arguments: on Linux the file's name keeps its
    // bytes, which need not be UTF-8.
    static CommandLine parse(const QStringList& arguments, int argc, char** argv);
    static QString usage();
    static QString version();
    // --help and --version, answered before any window system is needed.
    static Kind earlyAnswer(int argc, char** argv);
};

// Opens the command line's file as Open would; a file that cannot be read is
// reported in its error box and the editor starts untitled.
void openFromCommandLine(MainWindow& window, const CommandLine& line);

} // namespace drova
