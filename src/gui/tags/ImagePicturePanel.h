#pragma once

#include "core/screen/ImagePicture.h"
#include "core/screen/ScreenBitmap.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace drova {

// An image beside the calculator's picture of it at scale 1 and 2, with the
// choices that make it: dithered (photos) or by a threshold (line art), its
// size within the screen, inverted. What it shows is what is written.
class ImagePicturePanel : public QWidget {
    Q_OBJECT
public:
    explicit ImagePicturePanel(QWidget* parent = nullptr);

    // The image's bytes and the screen it is fitted in by default. Answers
    // why it cannot be made a picture, or nothing.
    std::optional<std::string> setImage(std::string bytes, int screenWidth, int screenHeight);
    void clear();
    bool hasPicture() const { return picture_.has_value(); }
    const ScreenBitmap& picture() const { return *picture_; }

private:
    void remake();
    PictureOptions options() const;

    std::optional<DecodedImage> decoded_; // decoded once, made a picture at each choice
    QImage shown_; // the image as Qt reads it, at most four screens across
    int defaultWidth_ = 0;
    int defaultHeight_ = 0;
    std::optional<ScreenBitmap> picture_;
    QLabel* original_ = nullptr;
    QLabel* atScale1_ = nullptr;
    QLabel* atScale2_ = nullptr;
    QLabel* size_ = nullptr;
    QComboBox* method_ = nullptr;
    QSpinBox* threshold_ = nullptr;
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QCheckBox* invert_ = nullptr;
};

} // namespace drova
