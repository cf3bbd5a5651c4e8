// The habits of the desktop's text editors, through the real window.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "CliRun.h"

#include "app/CommandLine.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/tags/PictureTagDialog.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QUrl>

namespace {

using namespace drova::test;
using Button = QMessageBox::StandardButton;
namespace fs = std::filesystem;

// files() and drop() work as a pair: files() puts the mime data on the heap and drop() deletes it
// at the end, so its result can be dropped once and must not be used afterwards.
class DesktopHabits : public WindowTest {
protected:
    // Drops mime data on the editor as a file manager or another program would.
    void drop(QMimeData* data) {
        // Qt hands a scroll area's drag and drop events to its viewport, so the events go there
        // and the point is in the viewport's coordinates.
        QWidget* target = editor()->viewport();
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // The enter goes first, as in a real drag. sendEvent delivers at once, and processEvents
        // then runs whatever the drop has queued while the mime data still exists.
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        QApplication::processEvents();
        delete data;
    }
    static QMimeData* files(const std::vector<std::string>& paths) {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const auto& p : paths)
            urls << QUrl::fromLocalFile(QString::fromStdString(p));
        data->setUrls(urls);
        return data;
    }
};

// Each scroll bar shows once the text needs it: an empty text has none.
TEST_F(DesktopHabits, ScrollBarsShowWhenTheTextNeedsThem) {
    const QScrollBar* down = editor()->verticalScrollBar();
    const QScrollBar* across = editor()->horizontalScrollBar();
    EXPECT_FALSE(down->isVisible());
    EXPECT_FALSE(across->isVisible());
    // The 200 short lines overflow the height, and the unbroken run of 400 letters overflows the
    // width, so this one text calls for both bars.
    setText(QString("line\n").repeated(200) + QString("x").repeated(400));
    // The bars may follow the text only after a layout pass, so the test waits with the event loop
    // running instead of looking once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return down->isVisible() && across->isVisible(); }));
    setText("");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !down->isVisible() && !across->isVisible(); }));
}

TEST_F(DesktopHabits, NoMenuOnTheToolbarOrTheMenuBar) {
    for (QWidget* bar : {static_cast<QWidget*>(window->findChild<QToolBar*>(names::toolBar)),
                         static_cast<QWidget*>(window->menuBar())}) {
        // The event goes straight to the bar, with the same point in local and in global
        // coordinates. A menu opened by it would be the active popup once the queue has run.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bar, &event);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

TEST_F(DesktopHabits, DropsOpenFilesImportCalculatorFilesAndInsertText) {
    writeBytes(dir.file("story.txt"), "dropped story");
    // Two paths are dropped together, and other.txt is never written here. The window must end up
    // with the first one's text and name.
    drop(files({dir.file("story.txt"), dir.file("other.txt")}));
    EXPECT_EQ(text(), "dropped story");
    EXPECT_EQ(document().docName(), "story.txt");
    EXPECT_FALSE(document().isModified()) << "a file's path is not written into the text";

    // Anywhere on the window, as on the text.
    writeBytes(dir.file("second.txt"), "second");
    {
        // drop() aims at the editor's viewport, so this one is built by hand and sent to the
        // window itself. The enter must still be sent before the drop, although it is constructed
        // after it.
        QMimeData* data = files({dir.file("second.txt")});
        QDropEvent onWindow(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QApplication::sendEvent(window, &onWindow);
        QApplication::processEvents();
        delete data;
    }
    EXPECT_EQ(document().docName(), "second.txt");
    writeBytes(dir.file("story.txt"), "dropped story");
    drop(files({dir.file("story.txt")}));

    // Mime data with text and no URLs is inserted instead of opened. It leaves the document
    // changed, which is what brings up the save question further down.
    auto* plain = new QMimeData;
    plain->setText(" and more");
    editor()->moveCursor(QTextCursor::End);
    drop(plain);
    EXPECT_EQ(text(), "dropped story and more");

    // The converter reads story.txt from disk, where the inserted words were never saved. That is
    // why the import below shows "dropped story" without " and more".
    ASSERT_EQ(drova::test::cli({"-o", dir.file("tale.89t"), dir.file("story.txt")}).code, 0);
    ModalAnswers answers;
    answers.then(pressButton(Button::No)); // the save question comes first
    drop(files({dir.file("tale.89t")}));
    // With a start position of 0, rfind can match only at the beginning, so this is a "starts
    // with" check and the rest of the message is left open.
    EXPECT_EQ(answers.seen().at(0).rfind("Save: story.txt has changed", 0), 0u);
    EXPECT_EQ(text(), "dropped story");
    EXPECT_EQ(document().docName(), "[Untitled]") << "imported as a new text";
}

TEST_F(DesktopHabits, DialogsComeBackWhereTheyWereLeft) {
    const std::vector<QWidget*> dialogs = {window->findDialog(), window->tags().putPicture()};
    for (QWidget* dialog : dialogs) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        // The dialog must be on the screen before it is moved, because a window manager may still
        // place a window while it is first shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        dialog->move(140, 150);
        QApplication::processEvents();
        // The position is read back instead of taken as 140, 150, since the window system may
        // adjust a move.
        const QPoint left = dialog->pos();
        // The first showing was before the loop, so the rounds 0 and 1 are reported as showings 2
        // and 3.
        for (int showing = 0; showing < 2; ++showing) {
            dialog->hide();
            dialog->show();
            QApplication::processEvents();
            EXPECT_EQ(dialog->pos(), left) << "showing " << showing + 2;
        }
        dialog->hide();
    }
}

TEST_F(DesktopHabits, RecentFilesZoomAndFoldersSurviveARestart) {
    fs::create_directories(dir.path() / "texts");
    fs::create_directories(dir.path() / "calc");
    // The file holds its own name as text, so the editor's text tells later which recent file was
    // opened.
    writeBytes(dir.file("texts/a.txt"), "texts/a.txt");
    window->openDocumentFile(file("texts/a.txt"));
    {
        ModalAnswers answers; // the text folder, and the export's
        answers.then(chooseFile(file("texts/b.txt")));
        trigger(names::fileSaveAs);
        // The export asks twice: first for the file, then in a dialog that is accepted with its OK
        // button. Both answers have to be queued before the trigger, which blocks while the
        // dialogs are up.
        answers.then(chooseFile(file("calc/b.92t"))).then([](QWidget* w) {
            child<QPushButton>(w, names::okButton)->click();
        });
        trigger(names::fileExport);
    }
    const int size = editor()->font().pixelSize();
    trigger(names::viewZoomIn);
    trigger(names::viewZoomIn);
    // Each zoom step adds 2 pixels, so two steps make 4.
    EXPECT_EQ(editor()->font().pixelSize(), size + 4);
    restart();

    EXPECT_EQ(editor()->font().pixelSize(), size + 4) << "zoom kept";
    QMenu* recent = window->findChild<QMenu*>(names::fileRecent);
    // Emitting the signal by hand has the menu bring its entries up to date without popping it up.
    emit recent->aboutToShow();
    QStringList shown;
    for (QAction* a : recent->actions())
        shown << a->text();
    // The latest file comes first: a.txt was opened, then b.txt was saved. The ampersand makes the
    // number the entry's access key.
    EXPECT_EQ(shown, QStringList({"&1 " + file("texts/b.txt"), "&2 " + file("texts/a.txt")}));
    recent->actions().at(1)->trigger();
    EXPECT_EQ(text(), "texts/a.txt");

    QString textFolder, calcFolder;
    ModalAnswers answers;
    // The folder is noted while the dialog is open, then the dialog is cancelled so that nothing
    // is saved. The trigger returns only after that, so the strings are filled when they are
    // compared.
    answers.then([&](QWidget* w) {
        textFolder = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        cancelDialog()(w);
    });
    trigger(names::fileSaveAs);
    answers.then([&](QWidget* w) {
        calcFolder = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
        cancelDialog()(w);
    });
    trigger(names::fileExport);
    EXPECT_EQ(textFolder, file("texts"));
    EXPECT_EQ(calcFolder, file("calc"));

    // Deleting the file does not take its entry away by itself. Choosing the entry brings the
    // message, and after that only a.txt is left in the list.
    fs::remove(dir.file("texts/b.txt"));
    emit recent->aboutToShow();
    answers.then(pressButton(Button::Ok));
    for (QAction* a : recent->actions())
        if (a->text().endsWith("b.txt"))
            a->trigger();
    EXPECT_NE(answers.seen().back().find("no longer exists"), std::string::npos);
    emit recent->aboutToShow();
    EXPECT_EQ(recent->actions().size(), 1) << "taken off the list";
    trigger(names::viewZoomReset);
    EXPECT_EQ(editor()->font().pixelSize(), size);
}

TEST_F(DesktopHabits, EachFileDialogProposesItsOwnName) {
    writeBytes(dir.file("doc.txt"), "text");
    window->openDocumentFile(file("doc.txt"));
    // Makes an answer that copies the proposed name into the caller's string and cancels. The
    // pointer is captured, so the string must outlive the dialog. fileNameEdit is the name Qt's
    // own file dialog gives its field.
    const auto proposed = [](QString* name) {
        return [name](QWidget* w) {
            *name = child<QLineEdit>(w, "fileNameEdit")->text();
            cancelDialog()(w);
        };
    };
    QString exportName, saveName, openName;
    ModalAnswers answers;
    // The name is accepted in the file dialog, but the dialog after it is cancelled. So the next
    // export still proposes doc.92t, taken from doc.txt.
    answers.then(chooseFile(file("typed-elsewhere.92t"))).then(cancelDialog());
    trigger(names::fileExport); // a name typed for the export...
    answers.then(proposed(&saveName));
    trigger(names::fileSaveAs); // ...is not what Save As proposes
    answers.then(proposed(&exportName));
    trigger(names::fileExport);
    answers.then(proposed(&openName));
    trigger(names::fileOpen);
    EXPECT_EQ(saveName, "doc.txt");
    EXPECT_EQ(exportName, "doc.92t");
    EXPECT_EQ(openName, "");
}

TEST_F(DesktopHabits, AMissingFileOnTheCommandLineIsANewDocumentOfThatName) {
    drova::openFromCommandLine(*window, drova::CommandLine::parse({"drova", file("new.txt")}));
    EXPECT_EQ(document().docName(), "new.txt");
    // The document has its name before the file exists, so Save below can write it without a file
    // dialog; no answer is queued for one.
    EXPECT_TRUE(document().hasFileName());
    EXPECT_FALSE(fs::exists(dir.file("new.txt")));
    type("first words");
    trigger(names::fileSave);
    EXPECT_EQ(readBytes(dir.file("new.txt")), "first words");
}

TEST_F(DesktopHabits, UndoRedoAndAQuestionWithoutIcon) {
    type("abc");
    // The three letters were typed in one go and make a single undo step, so one Undo empties the
    // text.
    trigger(names::editUndo);
    EXPECT_EQ(text(), "");
    trigger(names::editRedo);
    EXPECT_EQ(text(), "abc");
    // Only the first two shortcuts are compared, and their order counts; the platform may add
    // others after them.
    EXPECT_EQ(window->action(names::editRedo)->shortcuts().mid(0, 2),
              QList<QKeySequence>({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    // The icon starts as Warning so that the check at the end can't pass unless the answer really
    // ran and read the box.
    QMessageBox::Icon icon = QMessageBox::Warning;
    ModalAnswers answers;
    answers.then([&](QWidget* w) {
        icon = qobject_cast<QMessageBox*>(w)->icon();
        pressButton(Button::Cancel)(w);
    });
    trigger(names::fileNew);
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

} // namespace
