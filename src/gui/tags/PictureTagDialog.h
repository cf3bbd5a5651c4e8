#pragma once

#include "core/screen/ScreenBitmap.h"

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace drova {

class ImagePicturePanel;

// What the dialog needs to make a picture of an image: the image file
// chosen (empty: none), the screen it is fitted in, and the writer that puts
// the picture beside the text as folder\name (false: it was not written, and
// the user was told why).
struct PictureFromImage {
    std::function<QString()> chooseImage;
    std::function<QSize()> screen;
    std::function<bool(const std::string& folder, const std::string& name, const ScreenBitmap&)>
        write;
};

// Asks for the calculator folder and name of a picture. OK records
// "folder\name" as the picture path; Cancel (or Esc) empties it; the close box
// leaves it as it was. "From an image..." makes the picture of an image,
// shown as the calculator will show it, and OK writes it beside the text.
class PictureTagDialog : public QDialog {
    Q_OBJECT
public:
    PictureTagDialog(std::string& picturePath, PictureFromImage fromImage, QWidget* parent);

    void acceptPicture();
    void cancel();
    // Images need the text's folder: without one the button says why not.
    void allowImages(bool allowed);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void chooseImage();
    void forgetImage();
    void fitOnScreen();

    std::string& picturePath_;
    PictureFromImage fromImage_;
    ImagePicturePanel* imagePanel_ = nullptr;
    QWidget* imageArea_ = nullptr; // the panel, scrolled where the screen is small
    QPushButton* fromImageButton_ = nullptr;
    QLineEdit* folderEdit = nullptr;
    QLineEdit* fileNameEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};

} // namespace drova
