/*
 * Restores, corrects and stores the main window's placement, together with the compressor path.
 * loadSettings applies the stored values after onScreen has fitted them to a screen; when it
 * returns false, placeAtDefaults and then writeDefaultSettings set up a first state.
 * keepFrameOnScreen corrects once more when the frame can be measured, and saveWindowSettings
 * stores the result at closing. Both corrections limit the size before the position, so that the
 * range the position is clamped to is never upside down.
 */
#include "gui/settings/SettingsCommands.h"

#include "gui/shared/SettingsStore.h"
#include "gui/shared/StoredValues.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace drova {

namespace {

// Window states are flags that can be set together: a maximized window that is then minimized
// gives 1, because that test comes first.
int stateNumber(Qt::WindowStates state) {
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & Qt::WindowMaximized)
        return 2;
    return 0;
}

// The reverse of stateNumber; a number it does not know gives a normal window.
Qt::WindowStates windowStateOf(int number) {
    switch (number) {
    case 1:
        return Qt::WindowMinimized;
    case 2:
        return Qt::WindowMaximized;
    default:
        return Qt::WindowNoState;
    }
}

// The screen that holds most of a placement, or the primary one.
const QScreen* screenHolding(const QRect& placement) {
    const QScreen* best = QGuiApplication::primaryScreen();
    // Starting at 0 with a strict comparison, a placement that touches no screen keeps the primary
    // one, and of two equal shares the first listed wins. For a 1000 by 600 placement with 300
    // columns on one screen and 700 on the next, 420000 beats 180000.
    long long most = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry().intersected(placement);
        const long long area = static_cast<long long>(shared.width()) * shared.height();
        if (area > most) {
            most = area;
            best = screen;
        }
    }
    return best;
}

// Stored values may come from another screen or a hand edit: the window is
// made no smaller than its design size and no larger than the screen that
// holds most of it, and put wholly on that screen.
QRect onScreen(int left, int top, int width, int height, const QSize& smallest) {
    // Sane numbers first, so that nothing below overflows.
    constexpr int kFar = 1 << 20;
    // With each number within 1048576 of zero, left plus width is at most 2097152, well inside an
    // int.
    const QRect stored(std::clamp(left, -kFar, kFar), std::clamp(top, -kFar, kFar),
                       std::clamp(width, 0, kFar), std::clamp(height, 0, kFar));
    const QRect area = screenHolding(stored)->availableGeometry();
    // The lower bound is cut to the screen too, since std::clamp needs its bounds in order. With a
    // least width of 517 on a screen 1920 wide, a stored 100 becomes 517 and 3000 becomes 1920; on
    // one 480 wide the result is 480.
    const QSize size(
        std::clamp(stored.width(), std::min(smallest.width(), area.width()), area.width()),
        std::clamp(stored.height(), std::min(smallest.height(), area.height()), area.height()));
    // QRect's right is its last column, hence the + 1. On columns 0 to 1919 a window 600 wide can
    // start at 1320 at most, so a stored 1700 becomes 1320.
    const QPoint at(std::clamp(stored.left(), area.left(), area.right() + 1 - size.width()),
                    std::clamp(stored.top(), area.top(), area.bottom() + 1 - size.height()));
    return {at, size};
}

} // namespace

// Returns false, with the window untouched, when nothing is stored or the stored version number is
// not 0.
bool SettingsCommands::loadSettings() {
    QWidget& window = ws_.window;
    SettingsStore key;
    if (!key.openKey(false))
        return false;
    if (key.readInteger(setting::kMinVersion) != 0) {
        key.closeKey();
        return false;
    }
    const int left = key.readInteger(setting::kLeft);
    const int top = key.readInteger(setting::kTop);
    const int width = key.readInteger(setting::kWidth);
    const int height = key.readInteger(setting::kHeight);
    const QRect placed =
        onScreen(left, top, width, height,
                 QSize(kFirstRunWidth, kFirstRunHeight).expandedTo(window.minimumSizeHint()));
    // Position and size go in before the state, so a window restored as maximized has a normal
    // size to go back to.
    window.move(placed.topLeft());
    window.resize(placed.size());
    window.setWindowState(windowStateOf(key.readInteger(setting::kWinState)));
    ws_.paths.compressor = key.readString(setting::kHuffText);
    key.closeKey();
    return true;
}

namespace {

// Measures the whole primary screen, not just its available part: a 517 by 365 window on 1920 by
// 1080 goes to (701, 357).
QPoint centredOnScreen(const QWidget& window) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

} // namespace

void SettingsCommands::placeAtDefaults() {
    ws_.window.move(centredOnScreen(ws_.window));
    ws_.paths.compressor.clear();
}

// Works the centre out afresh instead of reading the window's position, so it matches
// placeAtDefaults only while the window's size stays the same between the two calls.
void SettingsCommands::writeDefaultSettings() {
    const QWidget& window = ws_.window;
    SettingsStore key;
    if (!key.openKey(true))
        return;
    const QPoint centred = centredOnScreen(window);
    // In one write of the file.
    key.writeValues({{setting::kMinVersion, 0},
                     {setting::kLeft, centred.x()},
                     {setting::kTop, centred.y()},
                     {setting::kWidth, window.width()},
                     {setting::kHeight, window.height()},
                     {setting::kWinState, stateNumber(window.windowState())},
                     {setting::kHuffText, QString()}});
    key.closeKey();
}

QRect SettingsCommands::placementWithin(const QRect& client, const QMargins& frame,
                                        const QRect& area) {
    // The frame is added, the whole is fitted, and the frame is taken off again. A client at (10,
    // 10) of 500 by 400 with a 30-pixel title bar and 8-pixel borders starts at (2, -20) with its
    // frame; on a screen from (0, 0) the top moves to 0, and the client lands at (10, 30), its
    // size unchanged.
    const QRect whole = client.marginsAdded(frame);
    const int width = std::min(whole.width(), area.width());
    const int height = std::min(whole.height(), area.height());
    const int left = std::clamp(whole.left(), area.left(), area.right() + 1 - width);
    const int top = std::clamp(whole.top(), area.top(), area.bottom() + 1 - height);
    return QRect(left, top, width, height).marginsRemoved(frame);
}

void SettingsCommands::keepFrameOnScreen() {
    QWidget& window = ws_.window;
    // In these states the window system decides the geometry, so there is nothing to correct.
    if (window.isMaximized() || window.isFullScreen() || window.isMinimized())
        return;
    const QRect client = window.geometry();
    const QRect frame = window.frameGeometry();
    const QMargins border(client.left() - frame.left(), client.top() - frame.top(),
                          frame.right() - client.right(), frame.bottom() - client.bottom());
    const QRect placed = placementWithin(client, border, screenHolding(frame)->availableGeometry());
    if (placed != client)
        window.setGeometry(placed);
}

void SettingsCommands::saveWindowSettings() {
    const QWidget& window = ws_.window;
    SettingsStore key;
    // Where no settings exist, closing the window does not create them.
    if (!key.openKey(false))
        return;
    const int winState = stateNumber(window.windowState());
    key.writeInteger(setting::kWinState, winState);
    // A maximized or minimized window stores its state alone, so the last normal placement stays
    // for the next run.
    if (winState == 0) {
        // The position is the frame's; the size is the window's own, which the
        // window system's frame does not change, so nothing drifts between runs.
        key.writeInteger(setting::kLeft, window.pos().x());
        key.writeInteger(setting::kTop, window.pos().y());
        key.writeInteger(setting::kWidth, window.width());
        key.writeInteger(setting::kHeight, window.height());
    }
    key.closeKey();
}

} // namespace drova
