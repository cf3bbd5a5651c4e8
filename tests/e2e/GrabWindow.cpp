// Saves a picture of one X window, as the screen shows it: the end-to-end test's
// screenshot. Usage: grab-window WINDOW-ID OUT.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: grab-window WINDOW-ID OUT.png\n");
        return 2;
    }
    bool ok = false;
    const WId window = QString(argv[1]).toULongLong(&ok, 0);
    if (!ok || !QGuiApplication::primaryScreen())
        return 2;
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    return !picture.isNull() && picture.save(argv[2], "PNG") ? 0 : 1;
}
