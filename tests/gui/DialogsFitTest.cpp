// Every dialog shows its whole text, at whatever scale and dpi the test runs
// under (ctest runs this suite at scale 1, at scale 2 and at 120 dpi).
#include "WindowFixture.h"

#include "gui/about/AboutDialog.h"
#include "gui/about/HelpWindow.h"
#include "gui/export/CompressorDialog.h"
#include "gui/export/VariableNameDialog.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/tags/PictureTagDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace {

using namespace drova::test;

// Controls narrower or lower than their text needs, and siblings that overlap.
std::vector<std::string> problemsOf(QWidget* dialog) {
    // Problems are collected as sentences instead of stopping at the first, so a failed comparison
    // with an empty list prints them all.
    std::vector<std::string> problems;
    const auto name = [](const QWidget* w) {
        return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString();
    };
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // Only labels, fields and buttons are measured. Hidden ones are skipped, so the dialog has
        // to be showing when this is called, or nothing would be checked.
        if (!w->isVisible() || !(qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QAbstractButton*>(w)))
            continue;
        const QSize hint = w->sizeHint();
        const auto* label = qobject_cast<QLabel*>(w);
        const bool wraps = label && label->wordWrap();
        // A wrapped label trades width for height, so its need is worked out at the width it
        // really has, and its width is not checked.
        const int neededHeight = wraps ? label->heightForWidth(w->width()) : hint.height();
        // A field's text scrolls: it needs its height, and room for a few characters.
        const int neededWidth =
            qobject_cast<QLineEdit*>(w) ? w->minimumSizeHint().width() : hint.width();
        if (!wraps && w->width() < neededWidth)
            problems.push_back(name(w) + " is " + std::to_string(w->width()) + " wide, needs " +
                               std::to_string(neededWidth));
        if (w->height() < neededHeight)
            problems.push_back(name(w) + " is " + std::to_string(w->height()) + " high, needs " +
                               std::to_string(neededHeight));
    }
    // findChildren leaves out the dialog itself, so it is added for its direct children to be
    // compared too.
    QList<QWidget*> parents = dialog->findChildren<QWidget*>();
    parents << dialog;
    for (QWidget* parent : parents) {
        QList<QWidget*> siblings;
        // A child that is a window of its own is placed in screen coordinates and may lie over the
        // others, so it does not count as a sibling.
        for (QObject* o : parent->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible() && !w->isWindow())
                siblings << w;
        // Starting at i + 1 takes each pair once. Geometries are relative to the parent, so they
        // compare only among siblings. Controls that merely touch, such as columns 0 to 9 and 10
        // to 19, do not intersect.
        for (int i = 0; i < siblings.size(); ++i)
            for (int j = i + 1; j < siblings.size(); ++j)
                if (siblings[i]->geometry().intersects(siblings[j]->geometry()))
                    problems.push_back(name(siblings[i]) + " overlaps " + name(siblings[j]));
    }
    return problems;
}

using DialogsFit = WindowTest;

TEST_F(DialogsFit, NoControlIsCutAndNoneOverlaps) {
    const std::vector<std::pair<const char*, QDialog*>> dialogs = {
        {"find", window->findDialog()},
        {"picture", window->tags().putPicture()},
        {"export name", window->exporter().nameDialog()},
        {"compression options", window->exporter().compressorDialog()},
        {"about", window->help().aboutDialog()},
    };
    for (const auto& [what, dialog] : dialogs) {
        SCOPED_TRACE(what);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        // Pending layout work has to run before measuring, or the sizes could be those from before
        // the layout.
        QApplication::processEvents();
        EXPECT_EQ(problemsOf(dialog), std::vector<std::string>{});
        dialog->hide();
    }
}

// The guide's window opens whole on the screen, whatever its scale.
TEST_F(DialogsFit, TheHelpWindowOpensWithinTheScreen) {
    trigger(names::helpContents);
    QWidget* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // The available geometry leaves out the room taken by panels and taskbars. Only the size is
    // compared with it, not the position.
    const QRect screen = help->screen()->availableGeometry();
    EXPECT_LE(help->width(), screen.width());
    EXPECT_LE(help->height(), screen.height());
}

} // namespace
