#include "app/AppWindows.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/DrovaApplication.h"
#include "app/EditorStart.h"
#include "app/FontsReadAhead.h"
#include "gui/i18n/Translations.h"
#include "gui/shared/SettingsStore.h"
#include "gui/shared/StoredValues.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

// The language chosen in View, Language, else the system's.
void installLanguage() {
    drova::installTranslations(
        drova::languageFor(QString::fromStdString(drova::StoredValues::language())));
}

} // namespace

int main(int argc, char** argv) {
    // Before the application object: these need no display.
    using drova::CommandLine;
    if (const auto early = CommandLine::earlyAnswer(argc, argv);
        early != CommandLine::Kind::Empty) {
        const QCoreApplication noDisplay(argc, argv); // the translations need one, not a display
        installLanguage();
        const QString text =
            early == CommandLine::Kind::Help ? CommandLine::usage() : CommandLine::version();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!drova::displayLooksReachable()) {
        const QCoreApplication noDisplay(argc, argv);
        installLanguage();
        std::fprintf(stderr, "%s\n", drova::noDisplayMessage().toLocal8Bit().constData());
        return 1;
    }
    drova::sayNoDisplayInsteadOfAborting(); // a display set but not answering
    drova::FontsReadAhead fonts;
    drova::DrovaApplication app(argc, argv);
    fonts.wait(); // before the first font is asked for
    // The settings the start reads (a dozen values) come from one opening of
    // the file; what the loop does later opens it again, as usual.
    auto startReadings = std::make_unique<drova::SettingsStore::Batch>();
    installLanguage();
    const auto line = drova::CommandLine::parse(QCoreApplication::arguments(), argc, argv);
    if (line.kind == drova::CommandLine::Kind::Usage) {
        std::fputs(drova::CommandLine::usage().toLocal8Bit().constData(), stderr);
        return 2;
    }
    drova::AppWindows windows;
    drova::startEditor(windows, line);
    startReadings.reset();
    return app.exec();
}
