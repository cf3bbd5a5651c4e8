#pragma once

#include <QLabel>

namespace drova {

// A panel of the status bar as every one of the window's looks: sunken, its
// text kept off the frame on both sides.
inline void makeStatusPanel(QLabel& label) {
    label.setFrameShape(QFrame::Panel);
    label.setFrameShadow(QFrame::Sunken);
    label.setContentsMargins(4, 0, 4, 0);
}

} // namespace drova
