#include "gui/tags/PictureTagDialog.h"
#include "gui/shared/ObjectNames.h"

#include "gui/shared/CalcNameField.h"
#include "gui/shared/CalcText.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace drova {

PictureTagDialog::PictureTagDialog(std::string& picturePath, QWidget* parent)
    : QDialog(parent), picturePath_(picturePath) {
    setObjectName(names::pictureTagDialog);
    setWindowTitle(tr("Path of the picture :"));

    auto* pathBox = new QGroupBox(tr("Path of the picture :"), this);
    pathBox->setObjectName(names::pathBox);
    pathBox->setStyleSheet("QGroupBox#pathBox { color: blue; }");
    folderEdit = new QLineEdit(pathBox);
    folderEdit->setObjectName(names::folderField);
    folderEdit->setMaxLength(8);
    fileNameEdit = new QLineEdit(pathBox);
    fileNameEdit->setObjectName(names::fileNameField);
    fileNameEdit->setMaxLength(8);
    auto* label1 = new QLabel(tr("TI92 Folder :"), pathBox);
    label1->setObjectName(names::folderLabel);
    auto* label2 = new QLabel(tr("Picture Name :"), pathBox);
    label2->setObjectName(names::nameLabel);
    auto* foldCheck = new QLabel(pathBox);
    foldCheck->setObjectName(names::folderCheck);
    watchCalcName(folderEdit, foldCheck);
    auto* fileCheck = new QLabel(pathBox);
    fileCheck->setObjectName(names::fileNameCheck);
    watchCalcName(fileNameEdit, fileCheck);
    auto* grid = new QGridLayout(pathBox);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(folderEdit, 0, 1);
    grid->addWidget(foldCheck, 1, 1);
    grid->addWidget(label2, 2, 0);
    grid->addWidget(fileNameEdit, 2, 1);
    grid->addWidget(fileCheck, 3, 1);

    auto* buttonFrame = new QFrame(this);
    buttonFrame->setObjectName(names::buttonFrame);
    buttonFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    okButton = new QPushButton("OK", buttonFrame);
    okButton->setObjectName(names::okButton);
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), buttonFrame);
    cancelButton->setObjectName(names::cancelButton);
    auto* buttons = new QVBoxLayout(buttonFrame);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pathBox, 1);
    layout->addWidget(buttonFrame);
    // The given client size is the least; the dialog grows to fit its text.
    setMinimumSize(356, 103);

    connect(okButton, &QPushButton::clicked, this, &PictureTagDialog::acceptPicture);
    connect(cancelButton, &QPushButton::clicked, this, &PictureTagDialog::cancel);
}

void PictureTagDialog::acceptPicture() {
    if (folderEdit->text().isEmpty() || fileNameEdit->text().isEmpty()) {
        QMessageBox::critical(this, tr("Path of Picture"),
                              tr("Both the folder and the picture name are needed."));
        return;
    }
    picturePath_ = toCalcBytes(folderEdit->text() + "\\" + fileNameEdit->text());
    accept();
}

void PictureTagDialog::cancel() {
    picturePath_.clear();
    reject();
}

void PictureTagDialog::keyPressEvent(QKeyEvent* event) {
    // Esc is the Cancel button; the close box alone leaves the path as it was.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace drova
