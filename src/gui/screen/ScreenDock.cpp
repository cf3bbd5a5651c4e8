/*
 * Builds the calculator pane's widgets once and from then on only passes things on: what the user
 * picks or clicks goes out as signals, and the page image and its label come back in from the
 * owner. The page number is not kept here; a step button emits pageStepRequested, and the owner
 * answers through showPage or showPageOfPart, which also set which buttons work. Model and zoom
 * live in the combo boxes' item data. Their setters silence the boxes, so modelChosen and
 * zoomChosen report the user's choice alone.
 */
#include "gui/screen/ScreenDock.h"
#include "gui/shared/ObjectNames.h"

#include "gui/screen/ScreenView.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace drova {

namespace {

QToolButton* pageButton(QWidget* parent, const char* name, Qt::ArrowType arrow,
                        const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ScreenDock::ScreenDock(QWidget* parent)
    : QDockWidget(tr("Calculator Screen"), parent), view_(new ScreenView), scroll_(new QScrollArea),
      model_(new QComboBox), zoom_(new QComboBox),
      previous_(pageButton(this, "PreviousPage", Qt::LeftArrow, tr("Previous page (Page Up)"))),
      next_(pageButton(this, "NextPage", Qt::RightArrow, tr("Next page (Page Down)"))),
      page_(new QLabel) {
    setObjectName(names::calculatorScreen);
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    model_->setObjectName(names::screenModel);
    for (const CalcModel m : allCalcModels())
        model_->addItem(QString::fromStdString(displayNameOf(m)), static_cast<int>(m));
    zoom_->setObjectName(names::screenZoom);
    // Added in ascending order without gaps, so an item's index is its zoom less kMinZoom; setZoom
    // relies on it.
    for (int z = kMinZoom; z <= kMaxZoom; ++z)
        zoom_->addItem(QStringLiteral("%1x").arg(z), z);
    page_->setObjectName(names::pageLabel);
    page_->setAlignment(Qt::AlignCenter);

    auto* controls = new QHBoxLayout;
    controls->addWidget(model_);
    controls->addWidget(zoom_);
    controls->addStretch();
    controls->addWidget(previous_);
    controls->addWidget(page_);
    controls->addWidget(next_);

    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);

    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addLayout(controls);
    layout->addWidget(scroll_, 1);
    setWidget(body);

    // Connected only after the boxes are filled: the first item added becomes the current one,
    // which would otherwise be announced as a choice.
    connect(model_, &QComboBox::currentIndexChanged, this, [this] { emit modelChosen(model()); });
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] {
        view_->setZoom(zoom());
        fitToScreen();
        emit zoomChosen(zoom());
    });
    connect(previous_, &QToolButton::clicked, this, [this] { emit pageStepRequested(-1); });
    connect(next_, &QToolButton::clicked, this, [this] { emit pageStepRequested(1); });
    connect(view_, &ScreenView::pageStepRequested, this, &ScreenDock::pageStepRequested);
    view_->setZoom(zoom());
}

CalcModel ScreenDock::model() const {
    return static_cast<CalcModel>(model_->currentData().toInt());
}

void ScreenDock::setModel(CalcModel model) {
    // Without the blocker, a model set by the owner would come back to it as modelChosen.
    const QSignalBlocker quiet(model_);
    model_->setCurrentIndex(model_->findData(static_cast<int>(model)));
}

int ScreenDock::zoom() const {
    return zoom_->currentData().toInt();
}

void ScreenDock::setZoom(int zoom) {
    // This silences the constructor's handler too, so the view and the pane's size are updated by
    // hand below. A zoom of 7 is clamped to 4 and selects index 3.
    const QSignalBlocker quiet(zoom_);
    zoom_->setCurrentIndex(std::clamp(zoom, kMinZoom, kMaxZoom) - kMinZoom);
    view_->setZoom(this->zoom());
    fitToScreen();
}

void ScreenDock::fitToScreen() {
    // A minimum only: the layout may still give the view more room. Zooms 3 and 4 both ask for the
    // size at 2.
    scroll_->setMinimumSize(view_->sizeAtZoom(std::min(zoom(), 2)));
}

// Pages count from 0 and parts from 1: page 3 of 12 with part 2 of 3 starting there reads "page 4
// / 12 · part 2 / 3 starts".
void ScreenDock::showPage(int page, int count, int part, int parts, bool partStarts) {
    fitToScreen(); // the model may have changed the screen's size
    // Clears the explanation that showTooLarge or showPageOfPart may have left on the label.
    page_->setToolTip({});
    QString text = tr("page %1 / %2").arg(page + 1).arg(count);
    if (parts > 0)
        text += (partStarts ? tr(" \u00B7 part %1 / %2 starts") : tr(" \u00B7 part %1 / %2"))
                    .arg(part)
                    .arg(parts);
    page_->setText(text);
    previous_->setEnabled(page > 0);
    next_->setEnabled(page + 1 < count);
}

void ScreenDock::showTooLarge() {
    page_->setText(tr("too large to preview"));
    page_->setToolTip(tr("The caret's line alone is larger than a preview takes."));
    // Both buttons stay off until a later showPage or showPageOfPart sets them again.
    previous_->setEnabled(false);
    next_->setEnabled(false);
}

void ScreenDock::showPageOfPart(int page, int count, int firstLine, int lastLine) {
    fitToScreen();
    page_->setText(
        tr("page %1 / %2 of lines %3-%4").arg(page + 1).arg(count).arg(firstLine).arg(lastLine));
    page_->setToolTip(tr("The text is too large to preview whole as it is typed: the pages of "
                         "the lines around the caret are shown, laid out from line %1. Export "
                         "and Send take the whole text, in parts.")
                          .arg(firstLine));
    previous_->setEnabled(page > 0);
    next_->setEnabled(page + 1 < count);
}

QString ScreenDock::pageText() const {
    return page_->text();
}

// Qt hides the pane only after this event returns, so whoever receives the signal still finds it
// shown and can run its own hiding steps.
void ScreenDock::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    emit visibilityChosen(false);
}

} // namespace drova
