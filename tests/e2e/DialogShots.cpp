// Pictures of the five dialogs, for the README: dialog-shots FOLDER SUFFIX
// writes FOLDER/dialog-NAME-SUFFIX.png for each, and the main window with the
// calculator screen pane as FOLDER/window-screen-SUFFIX.png. Run it at each
// scale (QT_SCALE_FACTOR) to be pictured.
#include "app/AppWindows.h"
#include "app/DrovaApplication.h"
#include "gui/about/AboutDialog.h"
#include "gui/export/CompressorDialog.h"
#include "gui/export/VariableNameDialog.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/screen/ScreenDock.h"
#include "gui/tags/PictureTagDialog.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Until the window's own queued work (the screen's layout, the problem
// check, the first picture's tasks) is done.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The main window with a text and its calculator screen beside it.
int grabWindowWithScreen(drova::MainWindow& form, const QString& file) {
    form.show();
    form.editor()->setPlainText("&C#3A short story#3\n&-\n#WThe calculator shows this text with "
                                "#Uunderlined#U and #Iinverted#I words.\n&.A margin of 30 "
                                "pixels.");
    form.screenPane().setShown(true);
    form.resize(form.width() + form.screenPane().dock()->sizeHint().width(), form.height());
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    settle();
    const bool saved = form.grab().save(file);
    form.document().setModified(false);
    return saved ? 0 : 1;
}

// A text with highlighted tags, the Problems pane and a misspelt word.
int grabTagsProblemsSpelling(drova::MainWindow& form, const QString& file) {
    form.screenPane().setShown(false);
    form.show();
    if (auto* english = form.findChild<QAction*>("spell_en_US"))
        english->trigger();
    form.problems().setShown(true);
    form.editor()->setPlainText("&C#3A short story#3\n&-\n#WThe calculator shows #Uunderlined "
                                "words and #Iinverted#I ones.\nA sentance with a tpyo &C here.\n"
                                "&P9pictures");
    form.resize(760, 420);
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    // The dictionary loads on a thread of its own: the misspelt words are
    // marked once it is in.
    if (!QTest::qWaitFor([&] { return form.spelling().active(); }, 30000))
        return 1;
    settle();
    const bool saved = form.grab().save(file);
    form.document().setModified(false);
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    drova::DrovaApplication app(argc, argv);
    // Settings of their own, so the pictures never depend on the user's.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    drova::AppWindows windows;
    drova::MainWindow* form = windows.mainWindow.get();
    form->document().setFile("story.txt", false);
    const std::pair<const char*, QWidget*> dialogs[] = {
        {"find", form->findDialog()},
        {"picture", form->tags().putPicture()},
        {"export-name", form->exporter().nameDialog()},
        {"compression-options", form->exporter().compressorDialog()},
        {"about", form->help().aboutDialog()},
    };
    for (const auto& [name, dialog] : dialogs) {
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return 1;
        settle();
        const QString file = QDir(args[1]).filePath(QString("dialog-%1-%2.png").arg(name, args[2]));
        if (!dialog->grab().save(file))
            return 1;
        dialog->hide();
    }
    if (const int failed = grabWindowWithScreen(
            *form, QDir(args[1]).filePath(QString("window-screen-%1.png").arg(args[2]))))
        return failed;
    return grabTagsProblemsSpelling(
        *form, QDir(args[1]).filePath(QString("tags-problems-%1.png").arg(args[2])));
}
