#pragma once

#include <QProxyStyle>

namespace drova {

// The desktop's style, but for the arrow a crowded toolbar or menu bar
// shows: the style keeps it as a picture file, and reading that picture
// loads every image plugin before the window can first show. This one is
// drawn. And the toolbar's background is drawn in pieces, the same picture.
class ProgramStyle : public QProxyStyle {
public:
    explicit ProgramStyle(const QString& baseStyle);

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace drova
