#include "gui/tags/PictureTagDialog.h"

#include "gui/export/CalcNameField.h"
#include "gui/mainwindow/CalcText.h"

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
    setObjectName("PutPicture");
    setWindowTitle("Path of the picture :");

    auto* fond1 = new QGroupBox("Path of the picture :", this);
    fond1->setObjectName("Fond1");
    fond1->setStyleSheet("QGroupBox#Fond1 { color: blue; }");
    Fold = new QLineEdit(fond1);
    Fold->setObjectName("Fold");
    Fold->setMaxLength(8);
    FileN = new QLineEdit(fond1);
    FileN->setObjectName("FileN");
    FileN->setMaxLength(8);
    auto* label1 = new QLabel("TI92 Folder :", fond1);
    label1->setObjectName("folderLabel");
    auto* label2 = new QLabel("Picture Name :", fond1);
    label2->setObjectName("nameLabel");
    auto* foldCheck = new QLabel(fond1);
    foldCheck->setObjectName("FoldCheck");
    watchCalcName(Fold, foldCheck);
    auto* fileCheck = new QLabel(fond1);
    fileCheck->setObjectName("FileNCheck");
    watchCalcName(FileN, fileCheck);
    auto* grid = new QGridLayout(fond1);
    grid->addWidget(label1, 0, 0);
    grid->addWidget(Fold, 0, 1);
    grid->addWidget(foldCheck, 1, 1);
    grid->addWidget(label2, 2, 0);
    grid->addWidget(FileN, 2, 1);
    grid->addWidget(fileCheck, 3, 1);

    auto* fond2 = new QFrame(this);
    fond2->setObjectName("Fond2");
    fond2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    okButton = new QPushButton("OK", fond2);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    cancelButton = new QPushButton("Cancel", fond2);
    cancelButton->setObjectName("cancelButton");
    auto* buttons = new QVBoxLayout(fond2);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fond1, 1);
    layout->addWidget(fond2);
    // The given client size is the least; the dialog grows to fit its text.
    setMinimumSize(356, 103);

    connect(okButton, &QPushButton::clicked, this, &PictureTagDialog::acceptPicture);
    connect(cancelButton, &QPushButton::clicked, this, &PictureTagDialog::cancel);
}

void PictureTagDialog::acceptPicture() {
    if (Fold->text().isEmpty() || FileN->text().isEmpty()) {
        QMessageBox::critical(this, "Path of Picture",
                              "Both the folder and the picture name are needed.");
        return;
    }
    picturePath_ = toCalcBytes(Fold->text() + "\\" + FileN->text());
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
