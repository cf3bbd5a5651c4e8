/*
 * Fills the toolbar from a fixed table, looking up an existing action for each button. Since
 * button and menu item share that action, its enabled state, icon and tooltip are common to both.
 * Built-in icons go on at once, and theme icons, where there are any, replace them from the event
 * loop.
 */
#include "gui/mainwindow/MainToolBar.h"

#include "gui/mainwindow/ToolbarIcons.h"
#include "gui/shared/ObjectNames.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>
#include <QToolBar>

namespace drova {

void fillMainToolBar(QToolBar* bar, const std::function<QAction*(const char*)>& actionNamed) {
    // The order of the rows is the order of the buttons.
    const struct {
        const char* action; // the menu item the button shares its action with
        const char* hint;
        ToolbarGlyph glyph;
    } buttons[] = {
        {names::fileNew, QT_TRANSLATE_NOOP("drova::MainWindow", "New File"), ToolbarGlyph::New},
        {names::fileOpen, QT_TRANSLATE_NOOP("drova::MainWindow", "Open File"), ToolbarGlyph::Open},
        {names::fileSave, QT_TRANSLATE_NOOP("drova::MainWindow", "Save File"), ToolbarGlyph::Save},
        {names::editCut, QT_TRANSLATE_NOOP("drova::MainWindow", "Cut"), ToolbarGlyph::Cut},
        {names::editCopy, QT_TRANSLATE_NOOP("drova::MainWindow", "Copy to Clipboard"),
         ToolbarGlyph::Copy},
        {names::editPaste, QT_TRANSLATE_NOOP("drova::MainWindow", "Paste from Clipboard"),
         ToolbarGlyph::Paste},
        {names::fileExport, QT_TRANSLATE_NOOP("drova::MainWindow", "Export for the Calculator"),
         ToolbarGlyph::Export},
        {names::viewScreen, QT_TRANSLATE_NOOP("drova::MainWindow", "Calculator Screen"),
         ToolbarGlyph::Screen},
    };
    for (const auto& b : buttons) {
        // The lookup must find an action for every name in the table, as the result is used
        // unchecked.
        QAction* a = actionNamed(b.action);
        a->setIcon(toolbarIcon(b.glyph));
        a->setToolTip(QCoreApplication::translate("drova::MainWindow", b.hint));
        bar->addAction(a);
        // The button exists only after addAction has made it.
        bar->widgetForAction(a)->setObjectName(names::buttonOf(b.action));
        // The theme's pictures once the window is up: looking them up costs start-up time.
        if (iconThemeHasPictures())
            QTimer::singleShot(0, bar,
                               [a, glyph = b.glyph] { a->setIcon(themedToolbarIcon(glyph)); });
        // Separators after Save and Paste leave three groups: files, clipboard, calculator.
        if (b.glyph == ToolbarGlyph::Save || b.glyph == ToolbarGlyph::Paste)
            bar->addSeparator();
    }
}

} // namespace drova
