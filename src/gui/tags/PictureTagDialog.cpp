/*
 * Asks for the folder and name of a calculator picture and answers them as one path, optionally
 * making the picture from an image first. chooseImage reads the file, hands it to the panel,
 * proposes names and enlarges the dialog; acceptPicture then writes the panel's picture through
 * fromImage_ before it sets the path. OK stores the path and Cancel empties it, while closing the
 * window leaves it alone. Every close goes through the finished signal, which hides and clears the
 * panel for the next showing.
 */
#include "gui/tags/PictureTagDialog.h"
#include "gui/shared/ObjectNames.h"

#include "gui/shared/CalcNameField.h"
#include "gui/shared/CalcText.h"
#include "gui/shared/NativePath.h"
#include "gui/shared/TextFileEdge.h"
#include "gui/tags/ImagePicturePanel.h"

#include "core/calculator/CalcNames.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace drova {

namespace {

// As large as the picture's panel wants: the dialog, kept on the screen,
// decides how much of it shows.
class WholeScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // The panel's own hint plus the frame on both sides, so that no scroll bar is needed when the
    // dialog gets the size it asks for.
    QSize sizeHint() const override {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

} // namespace

PictureTagDialog::PictureTagDialog(std::string& picturePath, PictureFromImage fromImage,
                                   QWidget* parent)
    : QDialog(parent), picturePath_(picturePath), fromImage_(std::move(fromImage)) {
    setObjectName(names::pictureTagDialog);
    setWindowTitle(tr("Path of the picture :"));

    auto* pathBox = new QGroupBox(tr("Path of the picture :"), this);
    pathBox->setObjectName(names::pathBox);
    pathBox->setStyleSheet("QGroupBox#pathBox { color: blue; }");
    folderEdit = new QLineEdit(pathBox);
    folderEdit->setObjectName(names::folderField);
    // Names on the calculator have at most eight characters, for folders and variables alike.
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
    fromImageButton_ = new QPushButton(tr("From an &Image..."), buttonFrame);
    fromImageButton_->setObjectName(names::fromImageButton);
    // Push buttons in a dialog take Enter when they have the focus unless told otherwise; this
    // leaves Enter to OK.
    fromImageButton_->setAutoDefault(false);
    auto* buttons = new QVBoxLayout(buttonFrame);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(fromImageButton_);

    // Made without a parent because setWidget below gives it to the scroll area, which then owns
    // it.
    imagePanel_ = new ImagePicturePanel;
    auto* area = new WholeScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(imagePanel_);
    area->hide();
    imageArea_ = area;
    auto* top = new QHBoxLayout;
    top->addWidget(pathBox, 1);
    top->addWidget(buttonFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(imageArea_, 1);
    // The given client size is the least; the dialog grows to fit its text.
    setMinimumSize(356, 103);

    connect(okButton, &QPushButton::clicked, this, &PictureTagDialog::acceptPicture);
    connect(cancelButton, &QPushButton::clicked, this, &PictureTagDialog::cancel);
    connect(fromImageButton_, &QPushButton::clicked, this, &PictureTagDialog::chooseImage);
    // However it closes, the next showing starts without an image.
    connect(this, &QDialog::finished, this, &PictureTagDialog::forgetImage);
}

void PictureTagDialog::allowImages(bool allowed) {
    fromImageButton_->setEnabled(allowed);
    fromImageButton_->setToolTip(
        allowed ? tr("Makes the picture of an image and writes it beside the text")
                : tr("Save the text first: the picture is written beside it"));
}

// A failed read and an image that cannot be converted both end in `why` and share one message. In
// either case the fields, the panel and the dialog's size stay as they were.
void PictureTagDialog::chooseImage() {
    const QString path = fromImage_.chooseImage();
    if (path.isEmpty())
        return;
    std::string bytes;
    QString why;
    try {
        const QByteArray read = readFileBytes(nativePath(path));
        bytes.assign(read.constData(), std::size_t(read.size()));
    } catch (const std::exception& e) {
        why = QString::fromStdString(e.what());
    }
    const QSize screen = fromImage_.screen();
    if (why.isEmpty())
        if (const auto error =
                imagePanel_->setImage(std::move(bytes), screen.width(), screen.height()))
            why = tr("\"%1\" cannot be made a picture: %2.")
                      .arg(QFileInfo(path).fileName(), QString::fromStdString(*error));
    if (!why.isEmpty()) {
        QMessageBox::critical(this, tr("Path of Picture"), why);
        return;
    }
    // Only empty fields are filled, so names already typed survive the choice of an image. For the
    // name, only the last suffix is cut: "my.photo.png" proposes from "my.photo".
    if (folderEdit->text().isEmpty())
        folderEdit->setText("main");
    if (fileNameEdit->text().isEmpty())
        fileNameEdit->setText(fromCalcBytes(
            proposedNameOfFile(QFileInfo(path).completeBaseName().toStdString()).name));
    // Shown before the fitting, since a layout leaves hidden widgets out of its size hint.
    imageArea_->show();
    fitOnScreen();
}

// Grown to show the pictures, within the screen: what does not fit scrolls.
void PictureTagDialog::fitOnScreen() {
    const QScreen* shownOn = screen();
    if (!shownOn)
        return adjustSize();
    // Not adjustSize: it stops at two thirds of the screen.
    imagePanel_->layout()->activate();
    imageArea_->updateGeometry(); // its panel's new pictures do not tell it
    // Recomputes the dialog's layout after the panel's, as the size hint read below is built from
    // both.
    layout()->activate();
    const QRect room = shownOn->availableGeometry();
    // resize takes the size without the window's frame, so the frame is taken off the room: 1080
    // pixels of height with 30 of frame leave 1050.
    const QSize frame = frameGeometry().size() - size();
    resize(sizeHint().expandedTo(minimumSizeHint()).boundedTo(room.size() - frame));
    QRect placed = frameGeometry();
    // Right and bottom first, left and top last, so that the top left corner wins if both cannot
    // fit. With room from 0 to 1919, a window from 1500 to 2099 moves to 1320 to 1919.
    placed.moveRight(std::min(placed.right(), room.right()));
    placed.moveBottom(std::min(placed.bottom(), room.bottom()));
    placed.moveLeft(std::max(placed.left(), room.left()));
    placed.moveTop(std::max(placed.top(), room.top()));
    move(placed.topLeft());
}

// Runs after accept or reject has finished the dialog, so acceptPicture can still read the panel's
// picture before it calls accept. adjustSize then takes back the room the image used.
void PictureTagDialog::forgetImage() {
    imageArea_->hide();
    imagePanel_->clear();
    adjustSize();
}

void PictureTagDialog::acceptPicture() {
    if (folderEdit->text().isEmpty() || fileNameEdit->text().isEmpty()) {
        QMessageBox::critical(this, tr("Path of Picture"),
                              tr("Both the folder and the picture name are needed."));
        return;
    }
    const std::string folder = toCalcBytes(folderEdit->text());
    const std::string name = toCalcBytes(fileNameEdit->text());
    // The picture is written before the path is set, so a write that answers false changes neither
    // the path nor the dialog. Without an image showing, only the path is answered.
    if (imageArea_->isVisible() && imagePanel_->hasPicture() &&
        !fromImage_.write(folder, name, imagePanel_->picture()))
        return; // kept open: another name, or Cancel
    // Folder and name in calculator bytes, joined by one backslash, as in main\photo.
    picturePath_ = folder + "\\" + name;
    accept();
}

void PictureTagDialog::cancel() {
    // Emptied before reject, which may return control to the caller; the empty path is what sets
    // Cancel apart from the close box.
    picturePath_.clear();
    reject();
}

void PictureTagDialog::keyPressEvent(QKeyEvent* event) {
    // Esc is the Cancel button; the close box alone leaves the path as it was.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog's own handling of Esc would call reject directly and skip the clearing in
        // cancel.
        cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace drova
