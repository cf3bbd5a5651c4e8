/*
 * Asks for the path of an outside compressor program. The caller sets the path, runs the dialog
 * and reads path() once it was accepted; the dialog stores nothing and does not look whether the
 * file exists. Browse calls the function given to the constructor and puts its answer into the
 * field.
 */
#include "gui/export/CompressorDialog.h"
#include "gui/shared/ObjectNames.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drova {

CompressorDialog::CompressorDialog(std::function<QString()> browse, QWidget* parent)
    : QDialog(parent), browse_(std::move(browse)) {
    setObjectName(names::compressorDialog);
    setWindowTitle(tr("Compression Options"));
    // Setting the flags outright replaces Qt's default ones, leaving a title bar with a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* pathFrame = new QFrame(this); // the path area
    pathFrame->setObjectName(names::pathFrame);
    pathFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* label1 = new QLabel(tr("Path of HUFTEXT.EXE program :"), pathFrame);
    label1->setObjectName(names::pathLabel);
    pathEdit_ = new QLineEdit(pathFrame);
    pathEdit_->setObjectName(names::entryField);
    auto* label2 = new QLabel(tr("Compression is done by huftext.exe and HUFFMAN.EXE, separate "
                                 "programs made by their own authors, with our thanks."),
                              pathFrame);
    label2->setObjectName(names::noteLabel);
    label2->setWordWrap(true);
    label2->setStyleSheet("color: blue;");
    auto* pathLayout = new QVBoxLayout(pathFrame);
    pathLayout->addWidget(label1);
    pathLayout->addWidget(pathEdit_);
    pathLayout->addWidget(label2);

    auto* buttonFrame = new QFrame(this); // the buttons
    buttonFrame->setObjectName(names::buttonFrame);
    buttonFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    okButton = new QPushButton("OK", buttonFrame);
    okButton->setObjectName(names::okButton);
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), buttonFrame);
    cancelButton->setObjectName(names::cancelButton);
    browseButton = new QPushButton(tr("Browse"), buttonFrame);
    browseButton->setObjectName(names::browseButton);
    // Qt would otherwise make Browse the default button while it has the focus, and Enter would
    // open the file dialog instead of pressing OK.
    browseButton->setAutoDefault(false);
    auto* buttons = new QVBoxLayout(buttonFrame);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(browseButton);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pathFrame, 1);
    layout->addWidget(buttonFrame);
    // The given client size is the least; the dialog grows to fit its text.
    setMinimumSize(334, 148);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(browseButton, &QPushButton::clicked, this, &CompressorDialog::browse);
}

// Runs at every showing, because a caller may keep the dialog and open it again. The old path is
// selected, so typing replaces it.
void CompressorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    prepareFields();
}

void CompressorDialog::setPath(const QString& path) {
    pathEdit_->setText(path);
}

QString CompressorDialog::path() const {
    return pathEdit_->text();
}

void CompressorDialog::prepareFields() {
    pathEdit_->selectAll();
    pathEdit_->setFocus();
}

void CompressorDialog::browse() {
    const QString chosen = browse_();
    // An empty answer means nothing was chosen, and the path already in the field stays.
    if (chosen.isEmpty())
        return;
    pathEdit_->setText(chosen);
    prepareFields();
}

} // namespace drova
