// Renders the window, after a chosen sequence of clicks, to a PNG file.
//   vistral-render OUT.png [ACTION...]
// An ACTION is the objectName of a button to click ("Opt_Bot_1",
// "Boton_Rojo"), NAME=VALUE to set a scroll bar ("HSColor_0=200"), or
// open=PATH[:PATH...] to open a scene from band files or a folder, or
// dialog[=FOLDER] to render the dialog "Abrir escena" (filled from FOLDER, as
// "Carpeta…" does) instead of the window.
// The language follows the locale, as the program's does (LANG=en_US.UTF-8 ...).
#include "app/ColoresRgb.h"
#include "app/Language.h"
#include "areas/composition/OpenSceneDialog.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    installProgramLanguage(app); // the locale picks the language, as for the program
    if (argc < 2) {
        err << "usage: vistral-render OUT.png [BUTTON | SCROLLBAR=VALUE | open=PATH | "
               "dialog[=FOLDER]]...\n";
        return 2;
    }
    ColoresRgb window;
    window.show();
    QWidget *shown = &window;
    for (int i = 2; i < argc; ++i) {
        const QString action = QString::fromLocal8Bit(argv[i]);
        const QStringList parts = action.split(QLatin1Char('='));
        if (parts.size() == 2 && parts[0] == QLatin1String("open")) {
            QEventLoop loop;
            bool shown = false;
            QObject::connect(&window.sceneLoader(), &SceneLoader::loadEnded, &loop, [&](bool ok) {
                shown = ok;
                loop.quit();
            });
            window.openPaths(parts[1].split(QLatin1Char(':')));
            loop.exec();
            if (!shown) {
                err << "the scene did not open\n";
                return 1;
            }
            continue;
        }
        if (parts[0] == QLatin1String("dialog")) {
            OpenSceneDialog *dialog = window.sceneMenu().openDialog();
            if (parts.size() == 2)
                dialog->fillFromFolder(parts[1]);
            shown = dialog;
            continue;
        }
        if (parts.size() == 2) {
            auto *bar = window.findChild<QScrollBar *>(parts[0]);
            if (!bar) {
                err << "no scroll bar named " << parts[0] << "\n";
                return 1;
            }
            bar->setValue(parts[1].toInt());
            continue;
        }
        auto *button = window.findChild<QAbstractButton *>(action);
        if (!button) {
            err << "no button named " << action << "\n";
            return 1;
        }
        button->click();
    }
    QApplication::processEvents();
    if (!shown->grab().save(QString::fromLocal8Bit(argv[1]))) {
        err << "could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
