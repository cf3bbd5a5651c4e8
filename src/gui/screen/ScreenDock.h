#pragma once

#include "core/calculator/CalcModel.h"

#include <QDockWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;

namespace drova {

class ScreenView;

// The "Calculator Screen" pane: the page, the model and zoom choosers, and
// "page N / M" between the buttons that move through the pages.
class ScreenDock : public QDockWidget {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 1;
    static constexpr int kMaxZoom = 4;

    explicit ScreenDock(QWidget* parent = nullptr);

    ScreenView* view() const { return view_; }
    CalcModel model() const;
    void setModel(CalcModel model);
    int zoom() const;
    void setZoom(int zoom);
    // `part` of `parts` (from 1; none when parts is 0), and whether it starts on the page.
    void showPage(int page, int count, int part = 0, int parts = 0, bool partStarts = false);
    // A line of megabytes, far past what the calculator holds, is not laid out.
    void showTooLarge();
    // A text too large to lay out whole: page of the pages of lines
    // firstLine to lastLine (from 1), around the caret.
    void showPageOfPart(int page, int count, int firstLine, int lastLine);
    QString pageText() const;

signals:
    void modelChosen(CalcModel model);
    void zoomChosen(int zoom);
    void pageStepRequested(int step);
    void visibilityChosen(bool shown);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The pane is as large as the screen up to 2x; larger zooms scroll.
    void fitToScreen();

    ScreenView* view_;
    QScrollArea* scroll_;
    QComboBox* model_;
    QComboBox* zoom_;
    QToolButton* previous_;
    QToolButton* next_;
    QLabel* page_;
};

} // namespace drova
