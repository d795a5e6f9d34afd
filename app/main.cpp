#include "ColoresRgb.h"
#include "Language.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vistral"));
    installProgramLanguage(app);
    // No display name: on X11 Qt would append it to the title bar, which
    // must read the window's caption alone.
    QApplication::setDesktopFileName(QStringLiteral("io.github.vistral.Vistral"));
    ColoresRgb window;
    window.show();
    return app.exec();
}
