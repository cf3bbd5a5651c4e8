#include "gui/mainwindow/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace drova {

namespace {

// Two chevrons pointing the way the hidden entries lie: right, or down.
QPixmap chevrons(int size, bool down, const QColor& colour) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, size / 16.0 * 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (down)
        p.translate(size, 0), p.rotate(90);
    const double u = size / 16.0;
    for (const double x : {4.0, 8.5})
        p.drawPolyline(QPolygonF({{x * u, 4 * u}, {(x + 3.5) * u, 8 * u}, {x * u, 12 * u}}));
    return pixmap;
}

// The chevrons drawn only when a crowded toolbar or menu bar first shows
// its arrow, at the size asked: most windows never do.
class ChevronIcon : public QIconEngine {
public:
    ChevronIcon(bool down, const QColor& colour) : down_(down), colour_(colour) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QPixmap drawn = chevrons(std::min(size.width(), size.height()), down_, colour_);
        if (mode != QIcon::Disabled)
            return drawn;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, drawn, &option);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        QRect square(QPoint(), drawn.deviceIndependentSize().toSize());
        square.moveCenter(rect.center());
        painter->drawPixmap(square.topLeft(), drawn);
    }
    QIconEngine* clone() const override { return new ChevronIcon(down_, colour_); }

private:
    bool down_;
    QColor colour_;
};

// Qt hands a fill of more than about a hundred spans to a pool of threads,
// and a style draws a toolbar's edge lines one span a pixel: the first
// picture of the window then waited for the pool's threads to start, and
// every repaint for them. Pieces this small stay on the painting thread.
constexpr int kPieceDevicePixels = 64;

} // namespace

ProgramStyle::ProgramStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const QColor colour =
        (widget ? widget->palette() : standardPalette()).color(QPalette::ButtonText);
    return QIcon(new ChevronIcon(which == SP_ToolBarVerticalExtensionButton, colour));
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element != CE_ToolBar || !painter->device())
        return QProxyStyle::drawControl(element, option, painter, widget);
    // Each piece is the whole drawing clipped to it: the pixels are those of
    // one drawing, whatever the style draws there.
    const qreal ratio = painter->device()->devicePixelRatioF();
    const int piece = std::max(8, static_cast<int>(kPieceDevicePixels / ratio));
    const QRect all = option->rect;
    for (int y = all.top(); y <= all.bottom(); y += piece)
        for (int x = all.left(); x <= all.right(); x += piece) {
            const QRect part = QRect(x, y, piece, piece) & all;
            painter->save();
            painter->setClipRect(part,
                                 painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
            QProxyStyle::drawControl(element, option, painter, widget);
            painter->restore();
        }
}

} // namespace drova
