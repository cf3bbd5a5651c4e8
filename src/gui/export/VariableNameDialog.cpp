#include "gui/export/VariableNameDialog.h"

#include "gui/export/CalcNameField.h"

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
    setObjectName("InputFrm");
    setWindowTitle("Export >92T");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* bevel1 = bevel("buttonsPanel", this);  // the buttons
    auto* bevel2 = bevel("namePanel", this);     // the label and the name
    auto* bevel3 = bevel("compressPanel", this); // the check box

    auto* label = new QLabel("Enter the name that the text file will have on the TI92 :", bevel2);
    label->setObjectName("promptLabel");
    label->setWordWrap(true);
    EditBox = new QLineEdit(bevel2);
    EditBox->setObjectName("EditBox");
    EditBox->setMaxLength(8);
    auto* verdict = new QLabel(bevel2);
    verdict->setObjectName("NameCheck");
    watchCalcName(EditBox, verdict);
    auto* nameLayout = new QVBoxLayout(bevel2);
    nameLayout->addWidget(label);
    nameLayout->addWidget(EditBox);
    nameLayout->addWidget(verdict);

    UseHuff = new QCheckBox("Use Compression (Huftext&&Huffman)", bevel3);
    UseHuff->setObjectName("UseHuff");
    UseHuff->setEnabled(false);
    (new QVBoxLayout(bevel3))->addWidget(UseHuff);

    OkBt = new QPushButton("OK", bevel1);
    OkBt->setObjectName("OkBt");
    OkBt->setDefault(true);
    CancelBt = new QPushButton("Cancel", bevel1);
    CancelBt->setObjectName("CancelBt");
    auto* buttons = new QVBoxLayout(bevel1);
    buttons->addWidget(OkBt);
    buttons->addWidget(CancelBt);

    auto* grid = new QGridLayout(this);
    grid->addWidget(bevel2, 0, 0);
    grid->addWidget(bevel3, 1, 0);
    grid->addWidget(bevel1, 0, 1, 2, 1);
    // The given client size is the least; the dialog grows to fit its text.
    setMinimumSize(352, 115);

    // A name the calculator refuses is not taken: the dialog stays, saying why.
    connect(OkBt, &QPushButton::clicked, this, [this, verdict] {
        if (calcNameTaken(EditBox, verdict))
            accept();
    });
    connect(CancelBt, &QPushButton::clicked, this, &QDialog::reject);
}

void VariableNameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void VariableNameDialog::setCalculator(const QString& name) {
    findChild<QLabel*>("promptLabel")
        ->setText("Enter the name that the text file will have on the " + name + " :");
}

void VariableNameDialog::setProposedName(const QString& name) {
    proposeCalcName(EditBox, name);
}

QString VariableNameDialog::name() const {
    return EditBox->text();
}

void VariableNameDialog::setCompressionAvailable(bool available) {
    UseHuff->setEnabled(available);
}

bool VariableNameDialog::compressionWanted() const {
    return UseHuff->isEnabled() && UseHuff->isChecked();
}

void VariableNameDialog::FormActivate() {
    if (EditBox->text().size() > 8)
        proposeCalcName(EditBox, EditBox->text().left(8));
    EditBox->selectAll();
    EditBox->setFocus();
}

} // namespace drova
