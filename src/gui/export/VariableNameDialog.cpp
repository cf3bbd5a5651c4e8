/*
 * Asks for a variable name in a modal-style form of three framed panels, with a compression tick
 * beside the name. The caller sets the calculator, the proposed name and whether compression is
 * available, then shows the dialog; each showing runs prepareFields, which makes the name ready to
 * be typed over. OK closes the dialog only when the name check passes, and name() and
 * compressionWanted() then give the answers.
 */
#include "gui/export/VariableNameDialog.h"
#include "gui/shared/ObjectNames.h"

#include "gui/shared/CalcNameField.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace drova {

namespace {

QFrame* bevel(const char* name, QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return f;
}

} // namespace

VariableNameDialog::VariableNameDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(names::variableNameDialog);
    setWindowTitle(tr("Export >92T"));
    // This replaces the whole set of flags, so Qt::Dialog has to be named again to keep this a
    // window of its own.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* bevel1 = bevel("buttonsPanel", this);  // the buttons
    auto* bevel2 = bevel("namePanel", this);     // the label and the name
    auto* bevel3 = bevel("compressPanel", this); // the check box

    auto* label =
        new QLabel(tr("Enter the name that the text file will have on the TI92 :"), bevel2);
    label->setObjectName(names::promptLabel);
    label->setWordWrap(true);
    nameEdit_ = new QLineEdit(bevel2);
    nameEdit_->setObjectName(names::entryField);
    nameEdit_->setMaxLength(8);
    auto* verdict = new QLabel(bevel2);
    verdict->setObjectName(names::nameCheck);
    // The verdict label belongs to the name field: the same pair is handed to the check made when
    // OK is clicked.
    watchCalcName(nameEdit_, verdict);
    auto* nameLayout = new QVBoxLayout(bevel2);
    nameLayout->addWidget(label);
    nameLayout->addWidget(nameEdit_);
    nameLayout->addWidget(verdict);

    // The doubled ampersand shows as a single one; alone it would mark a shortcut letter.
    compressBox_ = new QCheckBox(tr("Use Compression (Huftext&&Huffman)"), bevel3);
    compressBox_->setObjectName(names::compressBox);
    // Stays disabled until setCompressionAvailable(true), so compressionWanted() is false before
    // that.
    compressBox_->setEnabled(false);
    (new QVBoxLayout(bevel3))->addWidget(compressBox_);

    okButton_ = new QPushButton("OK", bevel1);
    okButton_->setObjectName(names::okButton);
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("Cancel"), bevel1);
    cancelButton_->setObjectName(names::cancelButton);
    auto* buttons = new QVBoxLayout(bevel1);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(bevel2, 0, 0);
    grid->addWidget(bevel3, 1, 0);
    // The button panel takes the second column and spans both rows, beside the name and the check
    // box.
    grid->addWidget(bevel1, 0, 1, 2, 1);
    // The given client size is the least; the dialog grows to fit its text.
    setMinimumSize(352, 115);

    // A name the calculator refuses is not taken: the dialog stays, saying why.
    connect(okButton_, &QPushButton::clicked, this, [this, verdict] {
        if (calcNameTaken(nameEdit_, verdict))
            accept();
    });
    // Cancel closes without checking the name, so a refused name never holds the user here.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void VariableNameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    prepareFields();
}

void VariableNameDialog::setCalculator(const QString& name) {
    // The label is not kept in a field but found by the object name the constructor gave it;
    // changing that name in one place only would make this lookup return null.
    findChild<QLabel*>(names::promptLabel)
        ->setText(tr("Enter the name that the text file will have on the %1 :").arg(name));
}

void VariableNameDialog::setProposedName(const QString& name) {
    proposeCalcName(nameEdit_, name);
}

QString VariableNameDialog::name() const {
    return nameEdit_->text();
}

void VariableNameDialog::setCompressionAvailable(bool available) {
    compressBox_->setEnabled(available);
}

bool VariableNameDialog::compressionWanted() const {
    // A disabled box keeps its tick, so both states count. Ticked and then made unavailable gives
    // false; made available again, it gives true without a new click.
    return compressBox_->isEnabled() && compressBox_->isChecked();
}

void VariableNameDialog::prepareFields() {
    if (nameEdit_->text().size() > 8)
        proposeCalcName(nameEdit_, nameEdit_->text().left(8));
    nameEdit_->selectAll();
    nameEdit_->setFocus();
}

} // namespace drova
