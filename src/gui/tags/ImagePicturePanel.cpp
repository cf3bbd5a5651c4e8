/*
 * Turns an image into the calculator's picture and shows both, making the picture again whenever a
 * choice changes. setImage decodes the bytes once and resets most choices; from then on each
 * change of a control runs remake, which reads the controls through options, converts the decoded
 * image and refreshes the labels. The converted picture is kept in picture_, which is what the
 * dialog writes, so the view and the written picture agree. With no image loaded, remake only
 * updates the threshold field.
 */
#include "gui/tags/ImagePicturePanel.h"
#include "gui/shared/ObjectNames.h"

#include "gui/shared/BusyCursor.h"
#include "gui/shared/ScreenImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QVBoxLayout>

namespace drova {

namespace {

QLabel* pictureLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

ImagePicturePanel::ImagePicturePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(names::imagePicturePanel);
    original_ = pictureLabel(names::originalImage, this);
    atScale1_ = pictureLabel(names::pictureAtScale1, this);
    atScale2_ = pictureLabel(names::pictureAtScale2, this);
    size_ = new QLabel(this);
    size_->setObjectName(names::pictureSize);

    method_ = new QComboBox(this);
    method_->setObjectName(names::pictureMethod);
    method_->addItem(tr("Dithered, for photos"));
    method_->addItem(tr("By a threshold, for line art"));
    threshold_ = new QSpinBox(this);
    threshold_->setObjectName(names::pictureThreshold);
    threshold_->setRange(0, 255);
    threshold_->setValue(128);
    threshold_->setToolTip(tr("The grey above which a pixel is paper"));
    width_ = new QSpinBox(this);
    width_->setObjectName(names::pictureWidth);
    height_ = new QSpinBox(this);
    height_->setObjectName(names::pictureHeight);
    for (QSpinBox* side : {width_, height_}) {
        side->setRange(1, kLargestImageSide);
        side->setSuffix(tr(" pixels"));
    }
    invert_ = new QCheckBox(tr("Inverted"), this);
    invert_->setObjectName(names::pictureInvert);

    auto* choices = new QFormLayout;
    choices->addRow(tr("Made:"), method_);
    choices->addRow(tr("Threshold:"), threshold_);
    auto* box = new QHBoxLayout;
    box->addWidget(width_);
    box->addWidget(new QLabel(QStringLiteral("\u00D7"), this));
    box->addWidget(height_);
    choices->addRow(tr("Fitted in:"), box);
    choices->addRow(QString(), invert_);
    choices->addRow(QString(), size_);

    // The choices and the picture as it will be first: on a small screen
    // they stay in sight, and the larger views scroll.
    auto* asItWillBe = new QVBoxLayout;
    asItWillBe->addWidget(new QLabel(tr("On the calculator"), this));
    asItWillBe->addWidget(atScale1_);
    asItWillBe->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addLayout(asItWillBe);
    top->addSpacing(fontMetrics().averageCharWidth() * 2);
    top->addLayout(choices);
    top->addStretch(1);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("The image"), this), 0, 0);
    grid->addWidget(new QLabel(tr("On the calculator, twice its size"), this), 0, 1);
    grid->addWidget(original_, 1, 0);
    grid->addWidget(atScale2_, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(grid);
    layout->addStretch(1);

    // Connected after the controls have their starting values, so that building the panel does not
    // run remake.
    connect(method_, &QComboBox::currentIndexChanged, this, [this] { remake(); });
    for (QSpinBox* spin : {threshold_, width_, height_})
        connect(spin, &QSpinBox::valueChanged, this, [this] { remake(); });
    connect(invert_, &QCheckBox::toggled, this, [this] { remake(); });
}

// The image is decoded and tried at the default size before a member changes, so a refused image
// leaves the previous one and its picture in place.
std::optional<std::string> ImagePicturePanel::setImage(std::string bytes, int screenWidth,
                                                       int screenHeight) {
    PictureOptions fit;
    fit.width = screenWidth;
    fit.height = screenHeight;
    const BusyCursor busy;
    DecodedImageRead decoded = decodeImage(bytes);
    if (!decoded.image)
        return decoded.error;
    if (const ImagePictureRead read = pictureOfImage(*decoded.image, fit); !read.picture)
        return read.error;
    decoded_ = std::move(decoded.image);
    shown_ = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                              static_cast<int>(bytes.size()));
    // This copy is only for display, and the bound keeps later rescaling quick. For a screen of
    // 240 by 128 the bound is 960 by 512, and an image of 1920 by 512 is kept as 960 by 256.
    if (shown_.width() > 4 * screenWidth || shown_.height() > 4 * screenHeight)
        shown_ = shown_.scaled(4 * screenWidth, 4 * screenHeight, Qt::KeepAspectRatio,
                               Qt::SmoothTransformation);
    // Each value set below would otherwise run remake with half of the choices still those of the
    // last image; the single call at the end replaces them.
    for (QWidget* w :
         std::initializer_list<QWidget*>{method_, threshold_, width_, height_, invert_})
        w->blockSignals(true);
    method_->setCurrentIndex(0);
    width_->setValue(screenWidth);
    height_->setValue(screenHeight);
    invert_->setChecked(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{method_, threshold_, width_, height_, invert_})
        w->blockSignals(false);
    // Needed before remake, because options compares the fields with these to decide whether a
    // small image is enlarged.
    defaultWidth_ = screenWidth;
    defaultHeight_ = screenHeight;
    remake();
    return std::nullopt;
}

// Dropping decoded_ makes later changes of the controls harmless: remake returns before
// converting.
void ImagePicturePanel::clear() {
    decoded_.reset();
    shown_ = {};
    picture_.reset();
    for (QLabel* label : {original_, atScale1_, atScale2_, size_})
        label->clear();
}

// With a default of 240 by 128, untouched fields leave a small image at its own size, while a
// width changed to 200 sets enlarge.
PictureOptions ImagePicturePanel::options() const {
    PictureOptions o;
    o.width = width_->value();
    o.height = height_->value();
    // A size asked for is reached, a small image enlarged; the screen is only a bound.
    o.enlarge = o.width != defaultWidth_ || o.height != defaultHeight_;
    // The threshold is set only for the second method; left unset, it means dithering.
    if (method_->currentIndex() == 1)
        o.threshold = threshold_->value();
    o.invert = invert_->isChecked();
    return o;
}

void ImagePicturePanel::remake() {
    // Done before the check for an image, so that the field follows the method even when the panel
    // is empty.
    threshold_->setEnabled(method_->currentIndex() == 1);
    if (!decoded_)
        return;
    ImagePictureRead read = pictureOfImage(*decoded_, options());
    // A failed conversion empties picture_ too, so hasPicture turns false and the reason takes the
    // place of the size.
    picture_ = std::move(read.picture);
    if (!picture_) {
        atScale1_->clear();
        atScale2_->clear();
        size_->setText(QString::fromStdString(read.error));
        return;
    }
    const QImage image = screenImage(*picture_);
    // The original is stretched to exactly twice the picture's size, whatever its own proportions,
    // so that it and the doubled picture beside it can be compared point by point.
    const QSize twice = image.size() * 2;
    atScale1_->setPixmap(QPixmap::fromImage(image));
    atScale2_->setPixmap(QPixmap::fromImage(image.scaled(twice)));
    original_->setPixmap(
        QPixmap::fromImage(shown_.scaled(twice, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // One bit a pixel, each row filled up to whole bytes: 100 by 50 pixels take (100 + 7) / 8 = 13
    // bytes a row, 650 in all.
    size_->setText(tr("%1 \u00D7 %2 pixels, %3 bytes")
                       .arg(picture_->width())
                       .arg(picture_->height())
                       .arg(picture_->height() * ((picture_->width() + 7) / 8)));
}

} // namespace drova
