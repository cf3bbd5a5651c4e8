#include "gui/mainwindow/ProgramStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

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

} // namespace

ProgramStyle::ProgramStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon ProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const QColor colour =
        (widget ? widget->palette() : standardPalette()).color(QPalette::ButtonText);
    QIcon icon;
    for (const int size : {16, 32})
        icon.addPixmap(chevrons(size, which == SP_ToolBarVerticalExtensionButton, colour));
    return icon;
}

} // namespace drova
