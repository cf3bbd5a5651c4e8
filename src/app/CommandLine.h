#pragma once

#include <QStringList>

namespace drova {

class TForm1;

// What the editor makes of its command line: nothing, or one file to open.
struct CommandLine {
    enum class Kind { Empty, OpenFile, Usage };
    Kind kind = Kind::Empty;
    QString file;

    // `arguments` as QCoreApplication::arguments() gives them, the program first.
    static CommandLine parse(const QStringList& arguments);
    static QString usage();
};

// Opens the command line's file as Open would; a file that cannot be read is
// reported in its error box and the editor starts untitled.
void openFromCommandLine(TForm1& form, const CommandLine& line);

} // namespace drova
