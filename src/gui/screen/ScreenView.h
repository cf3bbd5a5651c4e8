#pragma once

#include <QImage>
#include <QWidget>

namespace drova {

// Shows one calculator screen at a whole-number zoom, pixel for pixel, with
// no smoothing. Page Up and Page Down ask for the pages around it.
class ScreenView : public QWidget {
    Q_OBJECT
public:
    explicit ScreenView(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    // The widget's size for the image at a zoom, the bezel included.
    QSize sizeAtZoom(int zoom) const;
    QSize sizeHint() const override { return sizeAtZoom(zoom_); }
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void pageStepRequested(int step);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage image_;
    int zoom_ = 2;
};

} // namespace drova
