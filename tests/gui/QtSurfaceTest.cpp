/*
 * Runs the shared SurfaceContract suite against the Qt editor surface and adds tests for
 * characters outside 8 bits and for undo. QtFactory gives the suite an OwningQtSurface, which
 * keeps the document, its view and the surface together.
 */
#include "SurfaceContractTests.h"

#include "core/document/LineBreaks.h"
#include "gui/mainwindow/QtEditorSurface.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/CalcTextEdit.h"
#include "gui/shared/Document.h"

#include <QPlainTextEdit>

namespace {

// Listed as the first base of OwningQtSurface, so the document and editor exist before
// QtEditorSurface takes references to them.
struct EditorHolder {
    std::unique_ptr<drova::Document> document = std::make_unique<drova::Document>();
    std::unique_ptr<QPlainTextEdit> editor{document->createView(nullptr)};
};

// The surface over its own document and view, loaded as the window loads a file.
struct OwningQtSurface : EditorHolder, drova::QtEditorSurface {
    explicit OwningQtSurface(std::string_view bytes) : drova::QtEditorSurface(*document, *editor) {
        editor->setPlainText(drova::fromCalcBytes(drova::normalizeLineBreaks(bytes)));
    }
};

struct QtFactory {
    static std::unique_ptr<drova::EditorSurface> make(std::string_view bytes) {
        return std::make_unique<OwningQtSurface>(bytes);
    }
    // Works only on surfaces from make(), because of the static cast. An anchor after the caret
    // gives a backward selection.
    static void select(drova::EditorSurface& s, int anchor, int caret) {
        QPlainTextEdit& e = *static_cast<OwningQtSurface&>(s).editor;
        QTextCursor c = e.textCursor();
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        e.setTextCursor(c);
    }
};

TEST(QtEditorSurface, ReplacingALineKeepsCharactersWithoutAn8BitCode) {
    OwningQtSurface s("");
    s.editor->setPlainText(QString::fromUtf8("a\u20acb\nnext"));
    std::string line = s.line(0); // "a?b"
    line.insert(1, "#U");
    s.replaceLine(0, line);
    EXPECT_EQ(s.editor->toPlainText(), QString::fromUtf8("a#U\u20acb\nnext"));
}

TEST(QtEditorSurface, UpdatesAreOneUndoStep) {
    OwningQtSurface s("word\nline");
    s.beginUpdate();
    s.replaceLine(0, "#Uword");
    s.replaceLine(0, "#Uword#U");
    s.replaceLine(1, "&Cline");
    s.endUpdate();
    s.editor->undo();
    EXPECT_EQ(s.editor->toPlainText(), "word\nline");
}

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, SurfaceContract, QtFactory);
