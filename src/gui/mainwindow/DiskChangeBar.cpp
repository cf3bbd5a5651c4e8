#include "gui/mainwindow/DiskChangeBar.h"

#include "gui/shared/ObjectNames.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace drova {

DiskChangeBar::DiskChangeBar(QWidget* parent)
    : QFrame(parent), message_(new QLabel(this)), reload_(new QPushButton(tr("Reload"), this)),
      keep_(new QPushButton(tr("Keep Mine"), this)) {
    setObjectName(names::diskChangeBar);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(size, size));
    // No focus, no mnemonic: a letter typed into the text never answers it.
    for (QPushButton* button : {reload_, keep_})
        button->setFocusPolicy(Qt::NoFocus);
    reload_->setObjectName(names::diskReload);
    keep_->setObjectName(names::diskKeepMine);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(icon);
    layout->addWidget(message_, 1);
    layout->addWidget(reload_);
    layout->addWidget(keep_);
    connect(reload_, &QPushButton::clicked, this, &DiskChangeBar::reloadRequested);
    connect(keep_, &QPushButton::clicked, this, &DiskChangeBar::keepRequested);
    hide();
}

void DiskChangeBar::offer(const QString& message, bool canReload) {
    message_->setText(message);
    reload_->setVisible(canReload);
    show();
}

} // namespace drova
