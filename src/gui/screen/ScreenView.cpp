#include "gui/screen/ScreenView.h"
#include "gui/shared/ObjectNames.h"

#include "core/screen/ScreenColours.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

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
    const bool resized = image.size() != image_.size() || image.format() != image_.format();
    if (resized) {
        image_ = image;
        updateGeometry();
        adjustSize();
        update();
        return;
    }
    // A key typed changes a row or two of the page: only they are drawn again.
    int first = 0, last = image.height() - 1;
    const auto rowSame = [&](int y) {
        return std::memcmp(image.constScanLine(y), image_.constScanLine(y),
                           std::size_t(image.bytesPerLine())) == 0;
    };
    while (first <= last && rowSame(first))
        ++first;
    while (last >= first && rowSame(last))
        --last;
    image_ = image;
    if (first <= last)
        update(QRect(kFrame, kFrame + first * zoom_, image_.width() * zoom_,
                     (last - first + 1) * zoom_));
}

void ScreenView::setZoom(int zoom) {
    zoom_ = zoom;
    updateGeometry();
    adjustSize();
    update();
}

QSize ScreenView::sizeAtZoom(int zoom) const {
    // The bezel does not scale: 100 by 50 at zoom 3 gives 308 by 158.
    return image_.size() * zoom + QSize(2 * kFrame, 2 * kFrame);
}

// Qt hands a fill or a scaled image of more than about a hundred rows to a
// pool of threads: every key typed then waited for them. Drawn in bands of
// fewer rows, the picture stays on the painting thread, the same pixels.
constexpr int kBandDevicePixels = 64;

void ScreenView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Nearest-pixel scaling keeps every calculator pixel a crisp square.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect screen(kFrame, kFrame, image_.width() * zoom_, image_.height() * zoom_);
    const QRect area = event->rect();
    const int band = std::max(8, static_cast<int>(kBandDevicePixels / devicePixelRatioF()));
    for (int y = area.top(); y <= area.bottom(); y += band) {
        painter.setClipRect(QRect(area.left(), y, area.width(), band) & area);
        painter.fillRect(area, QColor::fromRgb(0x50, 0x55, 0x5A)); // the bezel
        painter.drawImage(screen, image_);                         // opaque: it covers the screen
    }
    painter.setClipping(false);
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
