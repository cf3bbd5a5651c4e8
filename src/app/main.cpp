#include "app/AppWindows.h"
#include "app/CommandLine.h"
#include "app/DrovaApplication.h"
#include "app/EditorStart.h"

#include <cstdio>

int main(int argc, char** argv) {
    drova::DrovaApplication app(argc, argv);
    const auto line = drova::CommandLine::parse(QCoreApplication::arguments(), argc, argv);
    if (line.kind == drova::CommandLine::Kind::Usage) {
        std::fputs(drova::CommandLine::usage().toLocal8Bit().constData(), stderr);
        return 2;
    }
    drova::AppWindows windows;
    drova::startEditor(windows, line);
    return app.exec();
}
