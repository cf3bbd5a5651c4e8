// An editor started exactly as main starts it, which types what it is told,
// for tests that end it from outside (SIGKILL, SIGTERM). Arguments: the text
// to type and wait for in the recovery file, then optional text typed after
// it. Says "kept" once the recovery file holds the first text, and "typed"
// after the second, then runs until it is ended.
#include "app/AppWindows.h"
#include "app/CommandLine.h"
#include "app/DrovaApplication.h"
#include "app/EditorStart.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/shared/DocumentRecovery.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    drova::DrovaApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    drova::AppWindows windows;
    drova::startEditor(windows, {});
    QPlainTextEdit* editor = windows.mainWindow->editor();
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(editor, args.value(1));
        const QString file = windows.mainWindow->recovery().filePath();
        // The recovery file is written a moment after the last key; a test
        // waits for this line, so one that never comes ends the child.
        if (!QTest::qWaitFor([&] { return QFile::exists(file) && QFile(file).size() > 0; },
                             30000)) {
            std::fputs("the recovery file was never written\n", stderr);
            QCoreApplication::exit(1);
            return;
        }
        std::puts("kept");
        std::fflush(stdout);
        if (args.size() > 2) {
            QTest::keyClicks(editor, args.value(2));
            std::puts("typed");
            std::fflush(stdout);
        }
    });
    return app.exec();
}
