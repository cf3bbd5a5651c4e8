// Pictures of the five dialogs, for the README: dialog-shots FOLDER SUFFIX
// writes FOLDER/dialog-NAME-SUFFIX.png for each. Run it at each scale
// (QT_SCALE_FACTOR) to be pictured.
#include "app/AppWindows.h"
#include "app/DrovaApplication.h"
#include "gui/about/TAboutFrm.h"
#include "gui/export/TInputFrm.h"
#include "gui/export/TOptFrm.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/mainwindow/TForm1.h"
#include "gui/tags/TPutPicture.h"

#include <QDir>
#include <QTest>

int main(int argc, char** argv) {
    drova::DrovaApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    drova::AppWindows windows;
    drova::TForm1* form = windows.Form1.get();
    form->state().DocName = "story.txt";
    const std::pair<const char*, QWidget*> dialogs[] = {
        {"find", form->findDialog()},
        {"picture", form->tags().putPicture()},
        {"export-name", form->exporter().inputFrm()},
        {"compression-options", form->exporter().optFrm()},
        {"about", form->help().aboutFrm()},
    };
    for (const auto& [name, dialog] : dialogs) {
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return 1;
        QTest::qWait(100);
        const QString file = QDir(args[1]).filePath(QString("dialog-%1-%2.png").arg(name, args[2]));
        if (!dialog->grab().save(file))
            return 1;
        dialog->hide();
    }
    return 0;
}
