// Renders the window, after a chosen sequence of clicks, to a PNG file.
//   vistral-render OUT.png [ACTION...]
// An ACTION is the objectName of a button to click ("Opt_Bot_1",
// "Boton_Rojo"), NAME=VALUE to set a scroll bar ("HSColor_0=200"), or
// open=PATH[:PATH...] to open a scene from band files or a folder (all its
// bands read before the next action), or
// dialog[=FOLDER] to render the dialog "Abrir escena" (filled from FOLDER, as
// "Carpeta…" does) instead of the window, or large=PICTURE to double-click the
// picture box PICTURE ("Img543", "Image4") and render the window it opens
// (960 x 600, the picture fitted), then menu to render that window's menu;
// recipe=ID to choose a named band recipe ("natural"), box=BOX:BAND to put a
// band in a box ("box=1:7"), areamenu or recipes to render the composition
// area's menu or its recipes, pin=X,Y to pin a scene pixel's signature,
// probe=PICTURE:X,Y to point at scene pixel X,Y of a picture and render the
// probe's tip with its signature chart; index=ID to show an index picture
// ("ndvi"); point to point at the pictures with the keyboard, as P does, in
// the window rendered (the cross on the composite if shown, else band 3, or on
// a large window's picture); stretch to render the "Brillo y contraste" window.
// The language follows the locale, as the program's does (LANG=en_US.UTF-8 ...).
#include "app/ColoresRgb.h"
#include "app/Language.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/OpenSceneDialog.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SignatureProbe.h"
#include "areas/composition/StretchWindow.h"
#include "controls/PictureBox.h"
#include "controls/PictureGeometry.h"
#include "controls/PointerTip.h"
#include "scene/BandIndices.h"
#include "scene/BandRecipes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    installProgramLanguage(app); // the locale picks the language, as for the program
    if (argc < 2) {
        err << "usage: vistral-render OUT.png [BUTTON | SCROLLBAR=VALUE | open=PATH | "
               "dialog[=FOLDER] | large=PICTURE | menu | recipe=ID | index=ID | box=BOX:BAND | "
               "areamenu | recipes | pin=X,Y | probe=PICTURE:X,Y | point | stretch]...\n";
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
            // The rest of the scene's bands, so that what follows can use any of them.
            QObject::connect(&window.sceneLoader(), &SceneLoader::otherBandsEnded, &loop,
                             &QEventLoop::quit);
            if (window.sceneLoader().isReadingOtherBands())
                loop.exec();
            continue;
        }
        if (parts[0] == QLatin1String("dialog")) {
            OpenSceneDialog *dialog = window.sceneMenu().openDialog();
            if (parts.size() == 2)
                dialog->fillFromFolder(parts[1]);
            shown = dialog;
            continue;
        }
        if (parts.size() == 2 && parts[0] == QLatin1String("pin")) {
            const QStringList xy = parts[1].split(u',');
            if (xy.size() != 2 ||
                !window.composition().probe().signatures().pin({xy[0].toInt(), xy[1].toInt()})) {
                err << "could not pin " << parts[1] << "\n";
                return 1;
            }
            continue;
        }
        if (parts.size() == 2 && parts[0] == QLatin1String("probe")) {
            const QStringList where = parts[1].split(u':');
            const QStringList xy = where.value(1).split(u',');
            auto *picture = window.findChild<PictureBox *>(where[0]);
            if (!picture || xy.size() != 2) {
                err << "no picture and pixel in " << parts[1] << "\n";
                return 1;
            }
            // Every band of the scene read, and the pictures drawn.
            while (window.sceneLoader().isReadingOtherBands())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QApplication::processEvents();
            const QSize size = picture->picture().size();
            const QRect drawn =
                picture->keepsProportions() ? fittedRect(picture->size(), size) : picture->rect();
            const QPointF at =
                drawn.topLeft() + boxPointOf({xy[0].toInt(), xy[1].toInt()}, drawn.size(), size);
            QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(picture, &move);
            shown = window.findChild<PointerTip *>();
            if (!shown || !shown->isVisible()) {
                err << "no probe at " << parts[1] << "\n";
                return 1;
            }
            continue;
        }
        if (parts.size() == 2 && parts[0] == QLatin1String("large")) {
            QWidget *picture = window.findChild<QWidget *>(parts[1]);
            if (!picture) {
                err << "no picture named " << parts[1] << "\n";
                return 1;
            }
            QApplication::processEvents(); // the pictures are drawn
            const QPointF at = QRectF(picture->rect()).center();
            QMouseEvent press(QEvent::MouseButtonDblClick, at, picture->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(picture, &press);
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *view = qobject_cast<LargeView *>(top); view && view->isVisible())
                    shown = view;
            if (shown == &window) {
                err << "no window opened from " << parts[1] << "\n";
                return 1;
            }
            shown->resize(960, 600);
            continue;
        }
        if (action == QLatin1String("stretch")) {
            window.sceneMenu().stretchAction()->trigger();
            QApplication::processEvents();
            auto *stretch = window.findChild<StretchWindow *>();
            if (!stretch || !stretch->isVisible()) {
                err << "no brightness and contrast window\n";
                return 1;
            }
            shown = stretch;
            continue;
        }
        if (action == QLatin1String("point")) {
            QApplication::processEvents(); // the pictures are drawn
            if (auto *view = qobject_cast<LargeView *>(shown))
                view->pointAction()->trigger();
            else
                window.sceneMenu().pointAction()->trigger();
            continue;
        }
        if (action == QLatin1String("menu") && qobject_cast<LargeView *>(shown)) {
            // The menu runs its own loop: grabbed from inside it, then closed.
            QPixmap menuShot;
            QTimer::singleShot(300, shown, [&menuShot] {
                if (QWidget *menu = QApplication::activePopupWidget()) {
                    menuShot = menu->grab();
                    menu->close();
                }
            });
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(40, 40),
                                    shown->mapToGlobal(QPoint(40, 40)));
            QApplication::sendEvent(shown, &event);
            if (menuShot.isNull()) {
                err << "the window showed no menu\n";
                return 1;
            }
            if (!menuShot.save(QString::fromLocal8Bit(argv[1]))) {
                err << "could not write " << argv[1] << "\n";
                return 1;
            }
            return 0;
        }
        if (parts.size() == 2 && parts[0] == QLatin1String("recipe")) {
            const BandRecipe *recipe = bandRecipeWithId(parts[1]);
            if (!recipe || !window.sceneMenu().chooseRecipe(*recipe)) {
                err << "no recipe " << parts[1] << " for this scene\n";
                return 1;
            }
            continue;
        }
        if (parts.size() == 2 && parts[0] == QLatin1String("index")) {
            const SpectralIndex *index = nullptr;
            for (const SpectralIndex &i : spectralIndices())
                if (QLatin1String(i.id) == parts[1])
                    index = &i;
            if (!index || !window.sceneMenu().chooseIndex(index->kind)) {
                err << "no index " << parts[1] << " for this scene\n";
                return 1;
            }
            continue;
        }
        if (parts.size() == 2 && parts[0] == QLatin1String("box")) {
            // box=BOX:BAND, the box 1 to 3 and the band by its number
            const QStringList boxBand = parts[1].split(QLatin1Char(':'));
            const auto index = window.composition().boxes().find(boxBand.value(1));
            if (boxBand.size() != 2 || !index) {
                err << "no band " << parts[1] << "\n";
                return 1;
            }
            const_cast<CompositionArea &>(window.composition())
                .putBand(boxBand[0].toInt() - 1, *index);
            continue;
        }
        if (action == QLatin1String("areamenu") || action == QLatin1String("recipes")) {
            // The area's menu, or its recipes submenu, grabbed from inside its loop.
            QPixmap menuShot;
            const bool submenu = action == QLatin1String("recipes");
            QTimer::singleShot(300, &window, [&menuShot, submenu] {
                auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                if (menu && submenu) {
                    for (QAction *a : menu->actions())
                        if (a->menu() && a->menu()->actions().size() > 6)
                            menu->setActiveAction(a);
                    QApplication::processEvents();
                    QEventLoop wait;
                    QTimer::singleShot(400, &wait, &QEventLoop::quit);
                    wait.exec();
                    menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                }
                if (menu) {
                    menuShot = menu->grab();
                    while (QApplication::activePopupWidget())
                        QApplication::activePopupWidget()->close();
                }
            });
            QWidget *frame = window.findChild<QWidget *>(QStringLiteral("Frm_Simul"));
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 20),
                                    frame->mapToGlobal(QPoint(200, 20)));
            QApplication::sendEvent(frame, &event);
            QEventLoop settle;
            QTimer::singleShot(900, &settle, &QEventLoop::quit);
            settle.exec();
            if (menuShot.isNull() || !menuShot.save(QString::fromLocal8Bit(argv[1]))) {
                err << "no menu written\n";
                return 1;
            }
            return 0;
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
    if (qobject_cast<LargeView *>(shown)) {
        // Drawn smoothly once at rest, a moment after it opened.
        QEventLoop rest;
        QTimer::singleShot(300, &rest, &QEventLoop::quit);
        rest.exec();
    }
    if (!shown->grab().save(QString::fromLocal8Bit(argv[1]))) {
        err << "could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
