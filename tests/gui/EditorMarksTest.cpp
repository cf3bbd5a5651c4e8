// Tags coloured by kind in the editor, the text of an open pair in its style,
// all as display only.
#include "WindowFixture.h"
#include "gui/shared/ObjectNames.h"

#include "gui/shared/CalcHighlighter.h"
#include "gui/shared/CalcTextEdit.h"
#include "gui/shared/StoredValues.h"
#include "gui/spelling/SpellChecker.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

using namespace drova::test;

class EditorMarks : public WindowTest {
protected:
    // The format the display gives the character at `column` of `line`.
    QTextCharFormat formatAt(int line, int column) {
        const QTextBlock block = editor()->document()->findBlockByNumber(line);
        QTextCharFormat format;
        for (const QTextLayout::FormatRange& r : block.layout()->formats())
            if (column >= r.start && column < r.start + r.length)
                format.merge(r.format);
        return format;
    }
    QColor link() { return editor()->palette().color(QPalette::Link); }
    // The right-click menu over the character at `position`.
    QMenu* menuAt(int position) {
        QTextCursor c(editor()->document());
        c.setPosition(position);
        emit editor()->customContextMenuRequested(editor()->cursorRect(c).center());
        return window->findChild<QMenu*>(names::spellingMenu);
    }
    static QAction* entry(QMenu* menu, const QString& text) {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    static void closeMenu(QMenu* menu) {
        menu->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // gone for good
    }
    // US English on, the personal word list in the test's folder, till the end.
    void spellInEnglish() {
        savedData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dir.file("data").c_str());
        window->findChild<QAction*>("spell_en_US")->trigger();
    }
    void TearDown() override {
        if (!savedData_.isNull())
            qputenv("XDG_DATA_HOME", savedData_);
        WindowTest::TearDown();
    }

private:
    QByteArray savedData_;
};

TEST_F(EditorMarks, TagsHaveTheirKindsColourAndPairsTheirStyle) {
    ASSERT_TRUE(window->action(names::viewHighlightTags)->isChecked()) << "on at first";
    setText("#1Small#1 #UOne\nstill#U after &C\n&Cstart");
    EXPECT_EQ(formatAt(0, 0).foreground().color(), link()) << "font tag";
    EXPECT_FALSE(formatAt(0, 3).hasProperty(QTextFormat::ForegroundBrush)) << "text stays";
    EXPECT_TRUE(formatAt(0, 13).fontUnderline()) << "an open #U underlines";
    EXPECT_TRUE(formatAt(1, 2).fontUnderline()) << "across lines";
    EXPECT_FALSE(formatAt(1, 10).fontUnderline()) << "closed";
    EXPECT_FALSE(formatAt(1, 14).hasProperty(QTextFormat::ForegroundBrush))
        << "&C in mid-line is text";
    EXPECT_TRUE(formatAt(2, 0).hasProperty(QTextFormat::ForegroundBrush)) << "&C at the start";
    EXPECT_EQ(text(), "#1Small#1 #UOne\nstill#U after &C\n&Cstart");
    EXPECT_FALSE(document().isModified()) << "display only";
}

// The highlighter reads a line as the problem finder does.
TEST_F(EditorMarks, TagsAreColouredWhereTheCalculatorReadsThem) {
    setText("&L &C centred\n#Ua #2big#2 and #Wwrap#W word#U");
    EXPECT_TRUE(formatAt(0, 0).hasProperty(QTextFormat::ForegroundBrush)) << "&L";
    EXPECT_FALSE(formatAt(0, 3).hasProperty(QTextFormat::ForegroundBrush))
        << "&C after a blank is text, as the Problems pane says";
    for (const int column : {4, 5, 9, 10}) // #2 ... #2 inside the underlined span
        EXPECT_EQ(formatAt(1, column).foreground().color(), link()) << column;
    for (const int column : {16, 17, 22, 23}) // #W ... #W
        EXPECT_TRUE(formatAt(1, column).hasProperty(QTextFormat::ForegroundBrush)) << column;
    EXPECT_TRUE(formatAt(1, 7).fontUnderline()) << "big";
    EXPECT_TRUE(formatAt(1, 19).fontUnderline()) << "wrap";
}

TEST_F(EditorMarks, HighlightingIsSwitchedOffAndKept) {
    setText("#UOne#U");
    trigger(names::viewHighlightTags);
    EXPECT_FALSE(formatAt(0, 0).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(formatAt(0, 3).fontUnderline());
    document().setModified(false);
    windows.reset();
    start();
    EXPECT_FALSE(window->action(names::viewHighlightTags)->isChecked());
    EXPECT_FALSE(static_cast<drova::CalcTextEdit*>(editor())->highlighter().tagsShown());
}

TEST_F(EditorMarks, TheProblemsPaneListsCountsAndGoesToEachProblem) {
    QLabel* count = window->findChild<QLabel*>(names::problemsPanel);
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == "No problems"; }));
    trigger(names::viewProblems);
    auto* list = window->findChild<QListWidget*>(names::problemList);
    ASSERT_TRUE(list->isVisible());
    type("fine line");
    QTest::keyClick(editor(), Qt::Key_Return);
    typeInto(editor(), QString::fromUtf8("some #Uopen and &C \u20ac"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == "3 problems"; }))
        << count->text().toStdString();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(),
              "2:6: \"#U\" is opened here and not closed by the end of the text");
    EXPECT_TRUE(list->item(1)->text().startsWith("2:17: \"&C\" counts only at the start"));
    EXPECT_EQ(list->item(2)->text(), "2:20: the character U+20AC has no calculator code");
    EXPECT_EQ(editor()->extraSelections().size(), 3) << "underlined in place";
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(editor()->textCursor().blockNumber(), 1);
    EXPECT_EQ(editor()->textCursor().positionInBlock(), 16);
    EXPECT_EQ(QApplication::focusWidget(), editor());
    // A character beyond the first plane is named whole, as Save names it.
    QTextCursor end(editor()->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString::fromUtf8(" \U0001F600"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == "4 problems"; }))
        << count->text().toStdString();
    EXPECT_EQ(list->item(3)->text(), "2:22: the character U+1F600 has no calculator code");
    window->document().setModified(false);
    windows.reset();
    start();
    EXPECT_TRUE(window->findChild<QListWidget*>(names::problemList)->isVisible()) << "kept";
}

// With Wrap Lines on, a jump to a problem far down shows its line in view.
TEST_F(EditorMarks, AJumpToAProblemShowsItsLineWithWrappedLines) {
    if (!window->action(names::viewWrapLines)->isChecked())
        trigger(names::viewWrapLines);
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QString("A line long enough to wrap several times in the window, ").repeated(3) +
                (i == 250 ? "#Uopen" : "") + "\n";
    setText(text);
    trigger(names::viewProblems);
    auto* list = window->findChild<QListWidget*>(names::problemList);
    QLabel* count = window->findChild<QLabel*>(names::problemsPanel);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count->text() == "1 problem"; }))
        << count->text().toStdString();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(editor()->textCursor().blockNumber(), 250);
    const QRect caret = editor()->cursorRect();
    const QRect view = editor()->viewport()->rect();
    EXPECT_TRUE(view.contains(caret)) << caret.y() << " in a view " << view.height() << " high";
}

// Past the list's length the pane says how many more there are; the count is
// of all of them.
TEST_F(EditorMarks, TheProblemsPaneSaysHowManyMoreThereAre) {
    QString text;
    for (int i = 0; i < 600; ++i)
        text += "#x\n";
    setText(text);
    trigger(names::viewProblems);
    QLabel* count = window->findChild<QLabel*>(names::problemsPanel);
    auto* list = window->findChild<QListWidget*>(names::problemList);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count->text() == "600 problems"; }))
        << count->text().toStdString();
    ASSERT_EQ(list->count(), 501);
    EXPECT_EQ(list->item(500)->text(), "... and 100 more problems");
    list->setCurrentRow(500);
    QTest::keyClick(list, Qt::Key_Return); // goes nowhere, harmlessly
    EXPECT_EQ(list->count(), 501);
}

// A book of 2 MB: the lines around the caret are checked, say so, and follow
// the caret; one line of megabytes is not checked at every key.
TEST_F(EditorMarks, AHugeTextIsCheckedAroundTheCaret) {
    QString book;
    for (int i = 0; book.size() < (2 << 20); ++i)
        book += i % 1000 == 500 ? QString("#x a problem\n") : QString("Line %1 of a book\n").arg(i);
    setText(book);
    EXPECT_TRUE(window->statusBar()->currentMessage().startsWith("The text is over 1 MB"))
        << window->statusBar()->currentMessage().toStdString();
    trigger(names::viewProblems);
    QLabel* count = window->findChild<QLabel*>(names::problemsPanel);
    auto* list = window->findChild<QListWidget*>(names::problemList);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count->text().contains(" in lines 1-"); }))
        << count->text().toStdString();
    EXPECT_FALSE(count->toolTip().isEmpty());
    ASSERT_GT(list->count(), 0);
    EXPECT_TRUE(list->item(0)->text().startsWith("501:"))
        << list->item(0)->text().toStdString() << " / " << count->text().toStdString();
    // Far into the book, the problems there, with their own line numbers.
    editor()->setTextCursor(QTextCursor(editor()->document()->findBlockByNumber(80000)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !count->text().contains(" in lines 1-"); }))
        << count->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return list->count() > 0 && list->item(0)->text().section(':', 0, 0).toInt() > 70000;
    })) << list->item(0)->text().toStdString();

    // The colours off, said where they are chosen and once in the status bar.
    QAction* highlight = window->action(names::viewHighlightTags);
    EXPECT_FALSE(highlight->isEnabled());
    EXPECT_EQ(highlight->text(), "&Highlight Tags (not for a text over 1 MB)");

    setText(QString(1100000, 'x'));
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text().startsWith("Not checked"); }));
    setText("a small text again");
    EXPECT_TRUE(highlight->isEnabled());
    EXPECT_EQ(highlight->text(), "&Highlight Tags");
}

// A text over 1 MB shows before every line is marked: its first lines at
// once, the rest a slice at each turn of the event loop, typing going on
// between; in the end every line is marked as a small text's.
TEST_F(EditorMarks, AHugeTextIsMarkedInSlicesAfterItShows) {
    QString book = QString::fromUtf8("\xe6\x97\xa5 no calculator code\n"); // 日
    for (int i = 0; book.size() < (2 << 20); ++i)
        book += QString("Line %1 of a book\n").arg(i);
    book += QString::fromUtf8("the last \xe6\x97\xa5");
    document().setText(book); // as a file read or a book imported is shown
    const int last = editor()->document()->blockCount() - 1;
    const auto wavy = [&](int line, int column) {
        return formatAt(line, column).underlineStyle() == QTextCharFormat::WaveUnderline;
    };
    EXPECT_TRUE(wavy(0, 0)) << "the first lines are marked before the window shows them";
    ASSERT_TRUE(static_cast<drova::CalcTextEdit*>(editor())->highlighter().marking());
    EXPECT_FALSE(wavy(last, 9));
    QTest::keyClicks(editor(), "typed ");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !static_cast<drova::CalcTextEdit*>(editor())->highlighter().marking(); },
        30000));
    EXPECT_TRUE(wavy(last, 9));
    EXPECT_TRUE(wavy(0, 6)) << "the edit moved the mark with its character";
    EXPECT_TRUE(text().startsWith("typed "));
}

TEST_F(EditorMarks, SpellingMarksWordsButNotTagsAndOffersSuggestions) {
    if (!drova::SpellChecker::installedLanguages().contains("en_US"))
        GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    trigger(names::viewHighlightTags); // tags plain, so only spelling formats the text
    spellInEnglish();
    setText("This sentance #Uhas#U tagz x2 &Pmain\\pictr");
    const auto misspelt = [&](int column) {
        return formatAt(0, column).underlineStyle() == QTextCharFormat::SpellCheckUnderline;
    };
    EXPECT_FALSE(misspelt(0));
    EXPECT_TRUE(misspelt(5)) << "sentance";
    EXPECT_FALSE(misspelt(16)) << "has, after #U";
    EXPECT_TRUE(misspelt(22)) << "tagz";
    EXPECT_FALSE(misspelt(27)) << "x2 is no word";
    EXPECT_FALSE(misspelt(35)) << "a picture's name";

    // The right-click menu offers the fix.
    QMenu* menu = menuAt(7);
    ASSERT_NE(menu, nullptr);
    QAction* fix = entry(menu, "sentence");
    ASSERT_NE(fix, nullptr);
    fix->trigger();
    closeMenu(menu);
    EXPECT_TRUE(text().startsWith("This sentence #Uhas#U"));

    // Add to Dictionary keeps the word.
    menu = menuAt(23);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(entry(menu, "Add to Dictionary"), nullptr);
    entry(menu, "Add to Dictionary")->trigger();
    closeMenu(menu);
    EXPECT_FALSE(misspelt(22));
    EXPECT_TRUE(window->spelling().isCorrect("tagz"));
    EXPECT_EQ(readBytes(dir.file("data/Radirizori Varov Uderiv/words.txt")), "tagz\n");

    document().setModified(false);
    windows.reset();
    start();
    EXPECT_TRUE(window->findChild<QAction*>("spell_en_US")->isChecked()) << "kept";
}

// A word right after a tag is fixed without the tag's letter: the tag stays.
// A stored language's dictionary is read once the window is first drawn, on
// a thread of its own: the window does not wait for it, and its words are
// marked once it is there.
TEST_F(EditorMarks, AStoredLanguageIsReadBesideStartUp) {
    if (!drova::SpellChecker::installedLanguages().contains("en_US"))
        GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    drova::StoredValues::setSpellLanguage("en_US");
    drova::MainWindow next;
    // Handed over by the event loop only, once the window is drawn.
    EXPECT_FALSE(next.spelling().active());
    EXPECT_TRUE(next.findChild<QAction*>("spell_en_US")->isChecked()) << "the choice shows at once";
    QSignalSpy loaded(&next.spelling(), &drova::SpellChecker::loaded);
    next.editor()->setPlainText("wrongg words");
    next.show();
    ASSERT_TRUE(loaded.wait(10000));
    EXPECT_TRUE(next.spelling().active());
    EXPECT_EQ(next.spelling().language(), "en_US");
    EXPECT_FALSE(next.spelling().isCorrect("wrongg"));
    const QTextBlock block = next.editor()->document()->firstBlock();
    bool marked = false;
    for (const QTextLayout::FormatRange& r : block.layout()->formats())
        marked = marked || (r.start == 0 &&
                            r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline);
    EXPECT_TRUE(marked) << "the text is looked at again once the dictionary is there";
}

TEST_F(EditorMarks, ASpellingFixKeepsTheTagBeforeTheWord) {
    if (!drova::SpellChecker::installedLanguages().contains("en_US"))
        GTEST_SKIP() << "no en_US dictionary (hunspell-en-us)";
    spellInEnglish();
    setText("#Uwrongg#U");
    QMenu* menu = menuAt(4);
    ASSERT_NE(menu, nullptr);
    QAction* fix = entry(menu, "wrong");
    ASSERT_NE(fix, nullptr) << "the suggestions are for \"wrongg\"";
    fix->trigger();
    closeMenu(menu);
    EXPECT_EQ(text(), "#Uwrong#U");
}

} // namespace
