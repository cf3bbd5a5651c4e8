#pragma once

#include "ModalAnswers.h"
#include "TempDir.h"

#include "app/AppWindows.h"
#include "gui/mainwindow/MainWindow.h"
#include "gui/shared/ObjectNames.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace drova::test {

// The window's action and widget names, as the tests name them.
namespace names = drova::names;

// Types any characters, as a keyboard layout or input method gives them
// (QTest's own typing knows ASCII only).
inline void typeInto(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// A shown main window, an empty temporary folder and a way to answer dialogs.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test starts with settings of its own, as on a first run.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(dir.file("config")));
        start();
    }
    void start() {
        windows = std::make_unique<AppWindows>();
        window = windows->mainWindow.get();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // What waits for the first picture (the first start's settings, the
        // dictionary) is posted by that picture.
        QCoreApplication::processEvents();
        window->activateWindow();
        window->editor()->setFocus();
    }
    void TearDown() override {
        window->document().setModified(false); // closing must not ask
        windows.reset();
    }

    // The program closed and started again over the same settings.
    void restart() {
        document().setModified(false);
        windows.reset();
        start();
    }
    bool enabled(const char* name) {
        QAction* a = window->action(name);
        EXPECT_NE(a, nullptr) << name;
        return a && a->isEnabled();
    }

    RunPaths& paths() { return window->paths(); }
    FindProgress& findProgress() { return window->findProgress(); }
    Document& document() { return window->document(); }
    QPlainTextEdit* editor() { return window->editor(); }
    // The caption as the window system shows it, the unsaved-changes mark included.
    QString shownTitle() const {
        QString title = window->windowTitle();
        return title.replace("[*]", window->isWindowModified() ? "*" : "");
    }
    QString text() { return editor()->toPlainText(); }
    QString panel(int i) { return window->statusPanel(i)->text(); }
    void trigger(const char* action) {
        QAction* a = window->action(action);
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }
    void type(const QString& keys) { QTest::keyClicks(editor(), keys); }
    void setText(const QString& t) {
        editor()->setPlainText(t);
        document().setModified(false);
    }
    QString file(const std::string& name) { return QString::fromStdString(dir.file(name)); }

    TempDir dir;
    std::unique_ptr<AppWindows> windows;
    MainWindow* window = nullptr;
};

} // namespace drova::test
