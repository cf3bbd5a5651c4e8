#include "app/CommandLine.h"

#include "gui/mainwindow/RunCommand.h"

#include "gui/mainwindow/TForm1.h"
#include <QFileInfo>

namespace drova {

CommandLine CommandLine::parse(const QStringList& arguments) {
    if (arguments.size() <= 1)
        return {};
    if (arguments.size() == 2)
        return {Kind::OpenFile, arguments[1]};
    return {Kind::Usage, {}};
}

QString CommandLine::usage() {
    return "usage: drova [FILE]\nOpens FILE, a text file, in the editor.\n";
}

void openFromCommandLine(TForm1& form, const CommandLine& line) {
    if (line.kind != CommandLine::Kind::OpenFile)
        return;
    runCommand([&] {
        // As other editors do: a new file of that name, written by the first Save.
        if (!QFileInfo::exists(line.file))
            form.files().StartNamed(line.file);
        else
            form.OpenDocumentFile(line.file);
    });
}

} // namespace drova
