// The floor for start-up and opening: a bare Qt main window holding a plain
// text editor; given a file, it sets the file's bytes into the editor and
// takes its name as the title before it shows.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* editor = new QPlainTextEdit;
    window.setCentralWidget(editor);
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly))
            editor->setPlainText(QString::fromLatin1(file.readAll()));
        window.setWindowTitle(QFileInfo(file.fileName()).fileName());
    }
    window.resize(517, 390);
    window.show();
    return app.exec();
}
