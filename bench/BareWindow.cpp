// The floor for start-up: a bare Qt main window holding a plain text editor.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit);
    window.resize(517, 390);
    window.show();
    return app.exec();
}
