// Window tests run with a real application object on the offscreen platform.
#include "TempDir.h"
#include "app/DrovaApplication.h"
#include "gui/i18n/Translations.h"
#include "gui/shared/ProgramModule.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Recovery files of the tests' editors go to a folder of their own.
    const drova::test::TempDir data;
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    drova::DrovaApplication app(argc, argv);
    drova::setModuleFolder(QStringLiteral(DROVA_PROGRAM_DIR));
    // English as the program shows it: its plural forms from their translation.
    drova::installTranslations("en", QStringLiteral(DROVA_PROGRAM_DIR));
    return RUN_ALL_TESTS();
}
