#include "gui/mainwindow/ProgramStyle.h"

#include "gui/mainwindow/DrawnIcon.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace drova {

namespace {

// Two chevrons pointing the way the hidden entries lie: right, or down.
void drawChevrons(QPainter& p, bool down, const QColor& colour) {
    p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (down)
        p.translate(16, 0), p.rotate(90);
    for (const double x : {4.0, 8.5})
        p.drawPolyline(QPolygonF({{x, 4}, {x + 3.5, 8}, {x, 12}}));
}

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
    // Drawn only when a crowded toolbar or menu bar first shows its arrow:
    // most windows never do.
    return drawnIcon([down = which == SP_ToolBarVerticalExtensionButton, colour](QPainter& p) {
        drawChevrons(p, down, colour);
    });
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
