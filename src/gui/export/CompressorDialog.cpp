#include "gui/export/CompressorDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace drova {

CompressorDialog::CompressorDialog(std::function<QString()> browse, QWidget* parent)
    : QDialog(parent), browse_(std::move(browse)) {
    setObjectName("OptFrm");
    setWindowTitle("Compression Options");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* fond2 = new QFrame(this); // the path area
    fond2->setObjectName("Fond2");
    fond2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* label1 = new QLabel("Path of HUFTEXT.EXE program :", fond2);
    label1->setObjectName("pathLabel");
    EditBox = new QLineEdit(fond2);
    EditBox->setObjectName("EditBox");
    auto* label2 = new QLabel("Compression is done by huftext.exe and HUFFMAN.EXE, separate "
                              "programs made by their own authors, with our thanks.",
                              fond2);
    label2->setObjectName("noteLabel");
    label2->setWordWrap(true);
    label2->setStyleSheet("color: blue;");
    auto* pathLayout = new QVBoxLayout(fond2);
    pathLayout->addWidget(label1);
    pathLayout->addWidget(EditBox);
    pathLayout->addWidget(label2);

    auto* fond1 = new QFrame(this); // the buttons
    fond1->setObjectName("Fond1");
    fond1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    okButton = new QPushButton("OK", fond1);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    cancelButton = new QPushButton("Cancel", fond1);
    cancelButton->setObjectName("cancelButton");
    browseButton = new QPushButton("Browse", fond1);
    browseButton->setObjectName("browseButton");
    browseButton->setAutoDefault(false);
    auto* buttons = new QVBoxLayout(fond1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(browseButton);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fond2, 1);
    layout->addWidget(fond1);
    // The given client size is the least; the dialog grows to fit its text.
    setMinimumSize(334, 148);

    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(browseButton, &QPushButton::clicked, this, &CompressorDialog::browse);
}

void CompressorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void CompressorDialog::setPath(const QString& path) {
    EditBox->setText(path);
}

QString CompressorDialog::path() const {
    return EditBox->text();
}

void CompressorDialog::FormActivate() {
    EditBox->selectAll();
    EditBox->setFocus();
}

void CompressorDialog::browse() {
    const QString chosen = browse_();
    if (chosen.isEmpty())
        return;
    EditBox->setText(chosen);
    FormActivate();
}

} // namespace drova
