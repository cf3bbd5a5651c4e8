#include "gui/shared/CalcNameField.h"

#include "core/calculator/CalcNames.h"
#include "gui/shared/CalcText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

namespace drova {

namespace {

constexpr const char* kEdited = "drovaNameEdited";

// A dialog grows to hold a verdict of two lines rather than clip it over
// the field above.
void growToHold(QLabel* verdict) {
    QWidget* dialog = verdict->window();
    QLayout* layout = dialog->layout();
    if (!layout || !dialog->isVisible())
        return;
    layout->activate();
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(dialog->width())
                                                   : layout->totalSizeHint().height();
    if (needed > dialog->height())
        dialog->resize(dialog->width(), needed);
}

// A name's problem is shown once something is typed: an empty field that
// nobody has touched yet is no mistake.
void showVerdict(QLineEdit* field, const QString& name, QLabel* verdict) {
    if (!isCalcText(name))
        return; // being refused: that message stands
    if (name.isEmpty() && !field->property(kEdited).toBool()) {
        verdict->clear();
        return;
    }
    verdict->setText(QString::fromStdString(checkCalcName(toCalcBytes(name)).message));
    growToHold(verdict);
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
    // The text the signal carries: a character being refused is still in it.
    QObject::connect(field, &QLineEdit::textChanged, verdict,
                     [field, verdict](const QString& name) { showVerdict(field, name, verdict); });
    QObject::connect(field, &QLineEdit::textEdited, verdict, [field, verdict] {
        field->setProperty(kEdited, true);
        const QString refused = keepCalcCharacters(field);
        if (!refused.isEmpty())
            verdict->setText(QCoreApplication::translate("drova::CalcNameField",
                                                         "\"%1\" is not a calculator character")
                                 .arg(refused));
        else
            showVerdict(field, field->text(), verdict);
        growToHold(verdict);
    });
    showVerdict(field, field->text(), verdict);
}

void proposeCalcName(QLineEdit* field, const QString& name) {
    field->setProperty(kEdited, false);
    field->setText(name);
}

bool calcNameTaken(QLineEdit* field, QLabel* verdict) {
    field->setProperty(kEdited, true);
    showVerdict(field, field->text(), verdict);
    if (checkCalcName(toCalcBytes(field->text())).accepted())
        return true;
    field->setFocus();
    field->selectAll();
    return false;
}

} // namespace drova
