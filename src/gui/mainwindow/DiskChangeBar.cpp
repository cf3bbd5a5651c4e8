#include "gui/mainwindow/DiskChangeBar.h"

#include "gui/shared/ObjectNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace drova {

DiskChangeBar::DiskChangeBar(QWidget* parent)
    : QFrame(parent), icon_(new QLabel(this)), message_(new QLabel(this)),
      reload_(new QPushButton(tr("Reload"), this)), keep_(new QPushButton(tr("Keep Mine"), this)) {
    setObjectName(names::diskChangeBar);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    // No focus, no mnemonic: a letter typed into the text never answers it.
    for (QPushButton* button : {reload_, keep_})
        button->setFocusPolicy(Qt::NoFocus);
    reload_->setObjectName(names::diskReload);
    keep_->setObjectName(names::diskKeepMine);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(icon_);
    layout->addWidget(message_, 1);
    layout->addWidget(reload_);
    layout->addWidget(keep_);
    connect(reload_, &QPushButton::clicked, this, &DiskChangeBar::reloadRequested);
    connect(keep_, &QPushButton::clicked, this, &DiskChangeBar::keepRequested);
    hide();
}

void DiskChangeBar::offer(const QString& message, bool canReload) {
    // The style's warning icon is looked up when first shown: the icon
    // theme's search costs thousands of file lookups, at start-up otherwise.
    if (icon_->pixmap().isNull()) {
        const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
        icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    }
    message_->setText(message);
    reload_->setVisible(canReload);
    show();
}

} // namespace drova
