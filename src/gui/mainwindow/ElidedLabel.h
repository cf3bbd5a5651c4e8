#pragma once

#include <QLabel>

namespace drova {

// A status panel whose text, when too long, is cut in the middle, so both
// the start of a path and the file name stay visible; the whole text is its
// tooltip. text() answers the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The text as it is drawn.
    QString shownText() const;
    // It gives way first: room for an ellipsis is all it insists on.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace drova
