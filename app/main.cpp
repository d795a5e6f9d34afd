#include "ColoresRgb.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vistral"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vistral"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.vistral.Vistral"));
    ColoresRgb window;
    window.show();
    return app.exec();
}
