/*
 * Filters what the user types into a name field and keeps a label under it current. Each text
 * change asks checkCalcName for a verdict, while user edits first pass through keepCalcCharacters.
 * When that drops something, its setText triggers a verdict on the kept text, and the refusal
 * message is then written over it.
 */
#include "gui/export/CalcNameField.h"

#include "core/calc/CalcNames.h"
#include "gui/mainwindow/CalcText.h"

#include <QLabel>
#include <QLineEdit>

namespace drova {

namespace {

void showVerdict(const QString& name, QLabel* verdict) {
    if (!isCalcText(name))
        return; // being refused: that message stands
    verdict->setText(QString::fromStdString(checkCalcName(toCalcBytes(name)).message));
}

// Drops the characters without a code; answers the first one dropped.
QString keepCalcCharacters(QLineEdit* field) {
    const QString text = field->text();
    QString kept, refused;
    int cursor = field->cursorPosition();
    for (qsizetype i = 0; i < text.size();) {
        const int n = calcCodeLength(text, i);
        if (n) {
            kept += text.mid(i, n);
            i += n;
            continue;
        }
        const int length = uncodedLength(text, i);
        if (refused.isEmpty())
            refused = text.mid(i, length);
        // Only characters dropped before the cursor shift it: "a?b" with a refused middle
        // character and the cursor at 2 becomes "ab" with the cursor at 1.
        if (i < cursor)
            cursor -= length;
        i += length;
    }
    if (!refused.isEmpty()) {
        field->setText(kept);
        field->setCursorPosition(cursor);
    }
    return refused;
}

} // namespace

void watchCalcName(QLineEdit* field, QLabel* verdict) {
    verdict->setWordWrap(true);
    QObject::connect(field, &QLineEdit::textChanged, verdict,
                     [verdict](const QString& name) { showVerdict(name, verdict); });
    // setText does not emit textEdited, so the cleaning cannot call itself again.
    QObject::connect(field, &QLineEdit::textEdited, verdict, [field, verdict] {
        const QString refused = keepCalcCharacters(field);
        if (!refused.isEmpty())
            verdict->setText("\"" + refused + "\" is not a calculator character");
    });
    showVerdict(field->text(), verdict);
}

} // namespace drova
