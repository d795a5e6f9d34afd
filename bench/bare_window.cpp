// The baseline for start-up: a Qt window of the program's size with one label and nothing else,
// built and run the way the program's main() runs its window.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bench-bare-window"));
    window.setFixedSize(714, 596);
    QLabel label(QStringLiteral("Vistral"), &window);
    label.move(24, 24);
    window.show();
    return app.exec();
}
