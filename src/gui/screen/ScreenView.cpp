#include "gui/screen/ScreenView.h"
#include "gui/shared/ObjectNames.h"

#include "core/screen/ScreenColours.h"

#include <QKeyEvent>
#include <QPainter>

namespace drova {

namespace {
constexpr int kFrame = 4; // the calculator's bezel around the screen
}

ScreenView::ScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(names::screenView);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ScreenView::setImage(const QImage& image) {
    const bool resized = image.size() != image_.size();
    image_ = image;
    if (resized) {
        updateGeometry();
        adjustSize();
    }
    update();
}

void ScreenView::setZoom(int zoom) {
    zoom_ = zoom;
    updateGeometry();
    adjustSize();
    update();
}

QSize ScreenView::sizeAtZoom(int zoom) const {
    return image_.size() * zoom + QSize(2 * kFrame, 2 * kFrame);
}

void ScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(0x50, 0x55, 0x5A));
    const QRect screen(kFrame, kFrame, image_.width() * zoom_, image_.height() * zoom_);
    painter.fillRect(screen, QColor::fromRgb(kScreenLight));
    // Nearest-pixel scaling keeps every calculator pixel a crisp square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(screen, image_);
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ScreenView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) {
        emit pageStepRequested(event->key() == Qt::Key_PageDown ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace drova
