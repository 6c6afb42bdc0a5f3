// The floor of start-up: the least a Qt Widgets program can do to show a window with a text in it. The
// start-up benchmark runs it beside the drill program, so that the program's figures read as multiples of
// what Qt itself costs on the same machine at the same moment.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication Application(argc, argv);
    QLabel Label(QStringLiteral("Зорбалит"));
    // The same caption as the program's title window, by which the benchmark tells the window it waits for.
    Label.setWindowTitle(QStringLiteral("Зорбалит"));
    Label.show();
    return QApplication::exec();
}
