// The window in French: its menus and dialogs translated, each accelerator
// unique where it is pressed, and the language chosen in View, Language.
#include "WindowFixture.h"

#include "core/tags/TagTable.h"
#include "gui/about/HelpWindow.h"
#include "gui/export/ExportCommands.h"
#include "gui/export/SplitOfferDialog.h"
#include "gui/export/VariableNameDialog.h"
#include "gui/i18n/Translations.h"
#include "gui/mainwindow/FindTextDialog.h"
#include "gui/send/CableDialog.h"
#include "gui/shared/FileRefused.h"
#include "gui/shared/StoredValues.h"
#include "gui/shared/TextFileEdge.h"
#include "gui/tags/TagCaptions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTranslator>

#include <filesystem>
#include <map>

namespace {

using namespace drova::test;

// The letter after a lone "&", lowered; none without one.
QChar acceleratorOf(QString text) {
    text.replace("&&", "");
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

// Each accelerator of `texts` once: two the same and the keyboard takes the first.
void expectUnique(const QStringList& texts, const QString& where) {
    std::map<QChar, QString> seen;
    for (const QString& text : texts) {
        const QChar key = acceleratorOf(text);
        if (key.isNull())
            continue;
        // emplace() leaves an existing entry alone, so each later clash is reported against the
        // first text that used the key.
        const auto [it, fresh] = seen.emplace(key, text);
        EXPECT_TRUE(fresh) << where.toStdString() << ": \"" << text.toStdString() << "\" and \""
                           << it->second.toStdString() << "\" share &"
                           << QString(key).toStdString();
    }
}

// Labels count as well as buttons, because a label with a buddy passes its accelerator on to the
// field beside it.
void expectDialogUnique(QWidget* dialog) {
    QStringList texts;
    for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        texts << b->text();
    for (const QLabel* l : dialog->findChildren<QLabel*>())
        texts << l->text();
    expectUnique(texts, dialog->windowTitle());
}

// Starts with the English window of the base fixture; a test puts French in afterwards, so what is
// already built keeps its English captions and what is built later gets French ones.
class Translations : public WindowTest {
protected:
    // Takes the translator out again before the base class clears up, so that it does not reach
    // into tests run later in the same process. french_ stays null for a test that never called
    // installFrench().
    void TearDown() override {
        if (french_)
            QCoreApplication::removeTranslator(french_.get());
        WindowTest::TearDown();
    }
    void installFrench() {
        french_ = std::make_unique<QTranslator>();
        // On a failed load the ASSERT leaves this function before the translator is installed, but
        // the calling test runs on and fails at its captions.
        ASSERT_TRUE(french_->load(":/i18n/drova_fr.qm")) << "built into the program";
        QCoreApplication::installTranslator(french_.get());
    }
    std::unique_ptr<QTranslator> french_;
};

TEST_F(Translations, InFrenchTheWindowSpeaksFrenchAndEachAcceleratorIsUnique) {
    installFrench();
    // A second window, built after the translator went in: captions are translated when they are
    // made, and the fixture's own window was made before.
    drova::MainWindow french;
    QStringList menus;
    for (QAction* a : french.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({"&Fichier", "É&dition", "&Balises", "&Affichage", "&?"}));
    expectUnique(menus, "the menu bar");
    french.editMenu(); // the right-click menu too, made when first asked for
    // Checked menu by menu, since an accelerator counts only within the open menu. The same letter
    // in two menus is no clash, and separators have no text and drop out.
    for (QMenu* menu : french.findChildren<QMenu*>()) {
        QStringList entries;
        for (QAction* a : menu->actions())
            entries << a->text();
        expectUnique(entries, menu->title());
    }
    EXPECT_EQ(french.action(names::fileImportBook)->text(), "Importer un &livre...");
    EXPECT_TRUE(french.windowTitle().contains("[Sans titre]"))
        << french.windowTitle().toStdString();
    // Every caption of the core's tag table has its French.
    for (const drova::TagMenu& group : drova::tagMenus()) {
        // An untranslated caption comes back as it went in, so being different from the source is
        // the test. It also means that a French caption spelled like the English one would fail
        // here.
        EXPECT_NE(drova::tagCaption(group.caption), group.caption) << group.caption;
        // Captions that begin with "&" and a digit are left out, as a number may read the same in
        // both languages.
        for (const drova::TagMenuItem& item : group.items)
            if (!QString(item.caption).contains(QRegularExpression("^&\\d"))) {
                EXPECT_NE(drova::tagCaption(item.caption), item.caption) << item.caption;
            }
    }
    // The commands outside a QObject find their French too.
    EXPECT_EQ(drova::FileCommands::tr("Save"), "Enregistrer");
    EXPECT_EQ(drova::ExportCommands::tr("Export in Parts"), "Exporter en parties");
    drova::FindTextDialog find(&french);
    EXPECT_EQ(find.windowTitle(), "Rechercher");
    drova::CableDialog cable(&french);
    drova::VariableNameDialog name(&french);
    drova::SplitOfferDialog split(&french);
    // The dialogs are never shown; their buttons and labels exist from construction, which is
    // enough to read the texts.
    for (QWidget* dialog : std::initializer_list<QWidget*>{&find, &cable, &name, &split})
        expectDialogUnique(dialog);
}

TEST_F(Translations, InFrenchTheCoresMessagesAndTheGuideAreFrenchToo) {
    // The program's own way of switching the language, in place of installFrench(), so that
    // shownLanguage() reports it and the core's messages follow.
    drova::installTranslations("fr", DROVA_PROGRAM_DIR);
    EXPECT_EQ(drova::shownLanguage(), "fr");
    // A message of the core's, as the name dialog shows it under the name.
    drova::VariableNameDialog name(window);
    name.show();
    // Typed key by key, so the verdict under the field is produced as it would be for a user. A
    // digit in first place is what the name rules object to.
    QTest::keyClicks(child<QLineEdit>(&name, names::entryField), "9abc");
    QStringList shown;
    for (const QLabel* label : name.findChildren<QLabel*>())
        shown << label->text();
    // All labels are joined before searching, so the check does not depend on which of them
    // carries the message.
    EXPECT_TRUE(shown.join("\n").contains("Un nom commence par une lettre, pas par"))
        << shown.join("\n").toStdString();
    // A verdict of two lines: the dialog grows, nothing is clipped or overlaps.
    name.resize(name.minimumWidth(), name.minimumHeight());
    // Shrunk to its minimum first: at this width a long verdict needs a second line, and the
    // dialog has to make room for it.
    QLineEdit* field = child<QLineEdit>(&name, names::entryField);
    field->clear();
    QTest::keyClicks(field, "a b");
    QLabel* verdict = child<QLabel>(&name, names::nameCheck);
    EXPECT_TRUE(verdict->text().contains("une espace")) << verdict->text().toStdString();
    // The two escapes are the French quotation marks; a lone blank between them would be hard to
    // see as the character complained of.
    EXPECT_FALSE(verdict->text().contains("\u00ab \u00bb")) << "a space is named, not quoted";
    field->clear();
    QTest::keyClicks(field, "9abcdefg");
    // The layout answers the new text through posted events, so they are processed before
    // positions and heights are read.
    QCoreApplication::processEvents();
    // Both rectangles are mapped into the dialog's coordinates, which makes them comparable
    // whatever parents the two widgets have.
    const QRect fieldArea(field->mapTo(&name, QPoint(0, 0)), field->size());
    const QRect verdictArea(verdict->mapTo(&name, QPoint(0, 0)), verdict->size());
    // QRect::bottom() is the last row inside the rectangle: a field at 10 with height 20 ends at
    // 29, and a verdict starting at 30 passes.
    EXPECT_GE(verdictArea.top(), fieldArea.bottom()) << "under the field, not over it";
    EXPECT_LE(verdictArea.bottom(), name.rect().bottom());
    EXPECT_GE(verdict->height(), verdict->heightForWidth(verdict->width()))
        << "every line of the verdict shown";
    name.reject();
    // A box's French title is not cut: "Rechercher..." over "Texte introuvable".
    setText("abc");
    trigger(names::editFind);
    window->findDialog()->textBox()->setText("zzz");
    ModalAnswers notFound;
    notFound.then([](QWidget* w) {
        // The box must hold its title plus two title bar heights. A title 120 pixels wide with a
        // bar of 24 asks for 120 + 48 = 168.
        EXPECT_GE(w->width(), w->fontMetrics().horizontalAdvance(w->windowTitle()) +
                                  2 * w->style()->pixelMetric(QStyle::PM_TitleBarHeight))
            << w->windowTitle().toStdString();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    window->findDialog()->findNextButton()->click();
    EXPECT_TRUE(notFound.allUsed());
    window->findDialog()->close();
    // A file the window refuses: its words and the core's reason, both French.
    std::filesystem::create_directory(dir.path() / "dossier.txt");
    try {
        // The folder is named like a text, so only its type can give it away. If no exception
        // comes, the next line records a failure; one of another type is not caught here and fails
        // the test too.
        drova::readFileBytes(dir.file("dossier.txt"));
        ADD_FAILURE() << "a folder was read as a text";
    } catch (const drova::FileRefused& e) {
        EXPECT_NE(std::string(e.what()).find("n'a pas été ouvert : c'est un dossier"),
                  std::string::npos)
            << e.what();
    }
    // F1 opens the guide in French.
    paths().programFolder = DROVA_PROGRAM_DIR;
    trigger(names::helpContents);
    drova::HelpWindow* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    // The ending of the file name shows that the French guide was picked, and the text check after
    // it that the page was loaded.
    EXPECT_TRUE(help->shownFile().endsWith("/reviriru_fr.html")) << help->shownFile().toStdString();
    EXPECT_TRUE(help->browser()->toPlainText().contains("guide de l'utilisateur"));
    EXPECT_EQ(help->windowTitle(), "Aide de Drova Editor");
}

TEST_F(Translations, TheLanguageIsChosenForTheNextStartAndSaysSo) {
    EXPECT_EQ(drova::languageFor("fr"), "fr");
    EXPECT_EQ(drova::languageFor("en"), "en");
    // What the system's language is depends on the machine, so the test asks only that the answer
    // be one the window offers.
    EXPECT_TRUE(drova::windowLanguages().contains(drova::languageFor("")))
        << "the system's, or English";
    // Each language in its own words, English and French built in.
    QStringList captions;
    // Each language is listed in its own words, so that someone who cannot read the current one
    // still finds theirs.
    for (QAction* a : window->findChild<QMenu*>("viewLanguage")->actions())
        captions << a->text();
    EXPECT_EQ(captions, QStringList({"&System Language", "&English", "&Fran\u00E7ais"}));
    trigger("language_fr");
    EXPECT_EQ(drova::StoredValues::language(), "fr");
    EXPECT_EQ(window->statusBar()->currentMessage(), "The language changes at the next start");
    // The choice is stored and announced, but the menu bar already built stays English.
    EXPECT_EQ(window->menuBar()->actions().front()->text(), "&Files") << "not before it";
    trigger("language_system");
    EXPECT_EQ(drova::StoredValues::language(), "");
}

} // namespace
