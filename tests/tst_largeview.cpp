// The picture in large: the zoomable view (fit, wheel and keys around the right point, pan,
// one to one, the largest zoom, smooth only at rest), and the window that opens from a
// double click or the area's menu, follows the next composite or holds its own, and closes
// from the keyboard without changing anything in the main window; the probe's tip over it.
#include "SceneFixtures.h"
#include "compositionsupport.h"

#include "areas/composition/CompositionArea.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SignatureProbe.h"
#include "controls/SignatureChart.h"
#include "controls/ZoomView.h"
#include "scene/BandRecipes.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

using namespace composing;

namespace
{

// A picture whose every pixel tells where it is.
QImage coordinates(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return image;
}

void wheel(QWidget *widget, QPointF at, int notches)
{
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

QList<LargeView *> openViews()
{
    QList<LargeView *> views;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *view = qobject_cast<LargeView *>(widget); view && view->isVisible())
            views << view;
    return views;
}

// Opens a view of `picture` with a double click on it, as the student does. The application's
// windows come in no particular order, so the new one is the one that was not open before.
LargeView *doubleClickOpen(QWidget *picture)
{
    const QList<LargeView *> before = openViews();
    QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->rect().center());
    // The click ends with the button let go: else the pointer would drag on the main window.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, picture->rect().center());
    QList<LargeView *> opened = openViews();
    opened.removeIf([&](LargeView *view) { return before.contains(view); });
    return opened.size() == 1 ? opened.first() : nullptr;
}

// The probe's tip of a view, if it is up.
QString viewTipText(const LargeView *view)
{
    const auto *tip = view->findChild<PointerTip *>(QString(), Qt::FindDirectChildrenOnly);
    return tip && tip->isVisible() ? tip->text() : QString();
}

// Where the centre of a picture pixel lies in the view.
QPointF viewPointOf(const ZoomView *view, QPoint pixel)
{
    const double toView = view->devicePixelsPerPixel() / view->devicePixelRatioF();
    return QPointF(view->width() / 2.0, view->height() / 2.0) +
           (QPointF(pixel) + QPointF(0.5, 0.5) - view->centre()) * toView;
}

// Moves the pointer onto a point of a view, from off the main window's pictures: a move to
// where the pointer already is would not be a move.
void pointAtInView(WindowFixture &f, ZoomView *view, QPoint at)
{
    pointElsewhere(f.window);
    pointTo(view, at);
}

// How the tip over a view is sent away.
enum class TipGoes { OffThePicture, OutOfTheView, ViewMenu, OtherWindowActive, ViewClosed };

} // namespace

class TestLargeView : public QObject
{
    Q_OBJECT

private slots:
    void zoomKeepsTheRightPointStill_data();
    void zoomKeepsTheRightPointStill();
    void panFitAndOneToOne();
    void smoothOnlyAtRest();
    void drawsThePictureAndTheBackgroundAround_data();
    void drawsThePictureAndTheBackgroundAround();
    void opensOnTheDoubleClickedPicture_data();
    void opensOnTheDoubleClickedPicture();
    void followsOrHolds();
    void menuOpensTheComposite();
    void keyboardFullScreenAndClose();
    void menuZoomsAsTheKeys_data();
    void menuZoomsAsTheKeys();
    void mainWindowUntouched();
    void probeSaysWhatTheSmallPictureSays_data();
    void probeSaysWhatTheSmallPictureSays();
    void probeFollowsTheKeyboardsZoomAndPan_data();
    void probeFollowsTheKeyboardsZoomAndPan();
    void probeGoes_data();
    void probeGoes();
    void pinsNumberedInTheView();
    void keyOfThePictureInTheView();
    void signatureBesideTheViewsProbe();
    void tipAsLargeAsTheKey();
    void captionSaysWhatItShows();
    void captionAboveTheKey();
    void clickInTheViewPins_data();
    void clickInTheViewPins();
};

void TestLargeView::zoomKeepsTheRightPointStill_data()
{
    QTest::addColumn<bool>("withWheel"); // else + and −
    QTest::addColumn<QPointF>("at");     // the pointer, for the wheel
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<bool>("pixelStays"); // else the picture's edge holds it back
    QTest::newRow("wheel at the centre") << true << QPointF(200, 200) << QSize(400, 400) << true;
    QTest::newRow("wheel off the centre") << true << QPointF(120, 310) << QSize(400, 400) << true;
    QTest::newRow("keys") << false << QPointF(200, 200) << QSize(400, 400) << true;
    // The picture first fills the view's height only; once wider than the view it fills the
    // view's width too, rather than keep a strip of background at the left while its right is
    // cut off.
    QTest::newRow("wheel off the centre, picture narrower than the view")
        << true << QPointF(150, 300) << QSize(600, 400) << false;
}

// The wheel zooms around the pointer, + and − around the view's centre: the picture pixel there
// stays there, unless that would leave background beside a picture larger than the view.
// Zooming in stops at the largest zoom, which is at least 8 screen pixels a pixel; zooming out
// stops at the whole picture, fitted again.
void TestLargeView::zoomKeepsTheRightPointStill()
{
    QFETCH(bool, withWheel);
    QFETCH(QPointF, at);
    QFETCH(QSize, viewSize);
    QFETCH(bool, pixelStays);
    ZoomView view;
    view.resize(viewSize);
    view.setImage(coordinates(2048, 2048));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.isFitted());
    const QPointF still = withWheel ? at : QPointF(view.width() / 2.0, view.height() / 2.0);
    const auto before = view.pixelAt(still);
    QVERIFY(before);
    const double fitted = view.devicePixelsPerPixel();
    for (int i = 0; i < 3; ++i) {
        if (withWheel)
            wheel(&view, at, 1);
        else
            QTest::keyClick(&view, Qt::Key_Plus);
    }
    QVERIFY(view.devicePixelsPerPixel() > fitted * 1.9);
    const auto after = view.pixelAt(still);
    QVERIFY(after);
    const bool stayed =
        std::abs(after->x() - before->x()) <= 1 && std::abs(after->y() - before->y()) <= 1;
    QVERIFY2(stayed == pixelStays, qPrintable(QStringLiteral("%1,%2 became %3,%4")
                                                  .arg(before->x())
                                                  .arg(before->y())
                                                  .arg(after->x())
                                                  .arg(after->y())));
    // Larger than the view both ways now: picture at every edge of the view, no background.
    for (const QPointF edge :
         {QPointF(0.5, view.height() / 2.0), QPointF(view.width() - 0.5, view.height() / 2.0),
          QPointF(view.width() / 2.0, 0.5), QPointF(view.width() / 2.0, view.height() - 0.5)})
        QVERIFY2(view.pixelAt(edge),
                 qPrintable(QStringLiteral("background at %1,%2").arg(edge.x()).arg(edge.y())));
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&view, Qt::Key_Plus);
    QVERIFY(view.devicePixelsPerPixel() >= 8.0);
    QCOMPARE(view.devicePixelsPerPixel(), ZoomView::kMostDevicePixelsPerPixel);
    for (int i = 0; i < 60; ++i) {
        if (withWheel)
            wheel(&view, at, -1);
        else
            QTest::keyClick(&view, Qt::Key_Minus);
    }
    QCOMPARE(view.devicePixelsPerPixel(), fitted); // never smaller than the whole picture
    QVERIFY(view.isFitted());
    QCOMPARE(view.centre(), QPointF(1024, 1024));
}

// The arrows move the picture within its edges; "1:1" draws one picture pixel per screen
// pixel; fit brings the whole picture back, centred.
void TestLargeView::panFitAndOneToOne()
{
    ZoomView view;
    view.resize(400, 300);
    view.setImage(coordinates(1000, 800));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.actualSize();
    QCOMPARE(view.devicePixelsPerPixel(), 1.0);
    const QPointF centre = view.centre();
    QTest::keyClick(&view, Qt::Key_Right);
    QVERIFY(view.centre().x() > centre.x());
    QCOMPARE(view.centre().y(), centre.y());
    QTest::keyClick(&view, Qt::Key_Down);
    QVERIFY(view.centre().y() > centre.y());
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(&view, Qt::Key_Right);
    // The right edge reached, not passed.
    const double ratio = view.devicePixelRatioF();
    QCOMPARE(view.centre().x(), 1000 - view.width() * ratio / 2.0);
    QCOMPARE(view.pixelAt(QPointF(view.width() - 0.5, 10))->x(), 999);

    // Dragging moves the picture with the pointer.
    const QPointF before = view.centre();
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseMove(&view, QPoint(240, 130));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(240, 130));
    QCOMPARE(view.centre().x(), before.x() - 40 * ratio);
    QCOMPARE(view.centre().y(), before.y() + 20 * ratio);

    view.fit();
    QVERIFY(view.isFitted());
    QCOMPARE(view.centre(), QPointF(500, 400));
    QCOMPARE(view.devicePixelsPerPixel(), std::min(400 * ratio / 1000, 300 * ratio / 800));
}

// While it moves the view draws with the nearest pixel; once at rest, smoothly.
void TestLargeView::smoothOnlyAtRest()
{
    ZoomView view;
    view.resize(400, 300);
    view.setImage(coordinates(2048, 2048));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::keyClick(&view, Qt::Key_Plus);
    view.repaint();
    QVERIFY(!view.drewSmoothly());
    QTRY_VERIFY(view.drewSmoothly());
}

void TestLargeView::drawsThePictureAndTheBackgroundAround_data()
{
    QTest::addColumn<bool>("atRest");
    QTest::newRow("while moving") << false;
    QTest::newRow("at rest") << true;
}

// At one picture pixel per screen pixel the view shows the picture's own pixels, centred, and
// the window's background around it, whether moving or at rest.
void TestLargeView::drawsThePictureAndTheBackgroundAround()
{
    QFETCH(bool, atRest);
    ZoomView view;
    view.resize(400, 300);
    const QImage picture = coordinates(300, 200);
    view.setImage(picture);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    if (view.devicePixelRatioF() != 1.0)
        QSKIP("one picture pixel per screen pixel is checked at a device pixel ratio of 1");
    view.actualSize();
    if (atRest)
        QTRY_VERIFY(view.drewSmoothly());
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(view.drewSmoothly(), atRest);
    QCOMPARE(shown.copy(50, 50, 300, 200), picture);
    const QRgb background = view.palette().color(QPalette::Window).rgb();
    const QPoint around[] = {QPoint(0, 0),    QPoint(49, 150),  QPoint(350, 150),
                             QPoint(200, 49), QPoint(200, 250), QPoint(399, 299)};
    for (const QPoint at : around)
        QCOMPARE(QColor(shown.pixel(at)), QColor(background));

    // The desktop turns dark: the background follows at once, moving or at rest.
    QPalette dark = view.palette();
    dark.setColor(QPalette::Window, QColor(0x30, 0x2f, 0x2e));
    view.setPalette(dark);
    const QImage darkened = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : around)
        QCOMPARE(QColor(darkened.pixel(at)), QColor(0x30, 0x2f, 0x2e));
    QCOMPARE(darkened.copy(50, 50, 300, 200), picture);
}

void TestLargeView::opensOnTheDoubleClickedPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("title");
    QTest::newRow("composite") << "Img543"
                               << "Olinda — Composición 543";
    QTest::newRow("band 4") << "Image4"
                            << "Olinda — Banda 4 (IRC)";
}

// A double click on a picture opens it in a window of its own, larger than the box, named
// by the scene and the picture, showing the picture at its working size.
void TestLargeView::opensOnTheDoubleClickedPicture()
{
    QFETCH(QString, picture);
    QFETCH(QString, title);
    WindowFixture f;
    showComposite(f, 543);
    auto *box = f.get<PictureBox>(picture);
    LargeView *view = doubleClickOpen(box);
    QVERIFY(view);
    QCOMPARE(view->windowTitle(), title);
    QCOMPARE(view->accessibleName(), title);
    QVERIFY(view->accessibleDescription().contains(title));
    // To a screen reader a window of its own, as the desktop's other windows.
    QAccessibleInterface *told = QAccessible::queryAccessibleInterface(view);
    QVERIFY(told);
    QCOMPARE(told->role(), QAccessible::Window);
    QCOMPARE(told->text(QAccessible::Name), title);
    QVERIFY(view->width() > box->width() && view->height() > box->height());
    QCOMPARE(view->zoomView()->image(), box->picture().convertToFormat(QImage::Format_RGB32));
}

// A view of the composite follows the student's next composite, shows nothing after "Nueva"
// and keeps its zoom; "Congelar" holds what it shows, so two views show two composites.
void TestLargeView::followsOrHolds()
{
    WindowFixture f;
    PictureBox *first = showComposite(f, 543);
    LargeView *held = doubleClickOpen(first);
    QVERIFY(held);
    held->holdAction()->trigger();
    LargeView *following = doubleClickOpen(first);
    QVERIFY(following);
    ZoomView *zoom = following->zoomView();
    zoom->zoomBy(2.0, QPointF(10, 10));
    const double scale = zoom->devicePixelsPerPixel();
    const QPointF centre = zoom->centre();

    f.click("BotNewSim");
    QVERIFY(zoom->image().isNull());
    QCOMPARE(following->windowTitle(), QStringLiteral("Olinda — Composición"));
    QVERIFY2(following->accessibleDescription().startsWith(
                 QStringLiteral("Olinda — Composición, sin imagen")),
             qPrintable(following->accessibleDescription()));
    // Not a blank window: it says where the composite went, in the window's text colour.
    const QImage empty = zoom->grab().toImage();
    const QRgb text = zoom->palette().color(QPalette::WindowText).rgb();
    bool written = false;
    for (int y = 0; y < empty.height() && !written; ++y)
        for (int x = 0; x < empty.width() && !written; ++x)
            written = empty.pixel(x, y) == text;
    QVERIFY(written);
    QCOMPARE(zoom->devicePixelsPerPixel(), scale);

    PictureBox *second = showComposite(f, 453);
    QCOMPARE(zoom->image(), second->picture().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(following->windowTitle(), QStringLiteral("Olinda — Composición 453"));
    QCOMPARE(zoom->devicePixelsPerPixel(), scale);
    QCOMPARE(zoom->centre(), centre);

    QCOMPARE(held->windowTitle(), QStringLiteral("Olinda — Composición 543"));
    QCOMPARE(held->zoomView()->image(), first->picture().convertToFormat(QImage::Format_RGB32));
    // Let go, it takes the composite on screen.
    held->holdAction()->trigger();
    QCOMPARE(held->windowTitle(), QStringLiteral("Olinda — Composición 453"));
}

// "Ver en grande" in the area's menu, from the keyboard, opens the composite on screen.
void TestLargeView::menuOpensTheComposite()
{
    WindowFixture f;
    showComposite(f, 345);
    QWidget *focus = f.get("BotNewSim");
    focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focus, Qt::Key_Menu);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *large = f.window.sceneMenu().largeViewAction();
    QVERIFY(menu->actions().contains(large));
    QCOMPARE(large->text(), QStringLiteral("Ver en grande"));
    menu->setActiveAction(large);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_COMPARE(openViews().size(), 1);
    QCOMPARE(openViews().first()->windowTitle(), QStringLiteral("Olinda — Composición 345"));
}

// F11 sets full screen and Escape leaves it; Escape in a window, and Ctrl+W, close the view.
void TestLargeView::keyboardFullScreenAndClose()
{
    WindowFixture f;
    LargeView *view = doubleClickOpen(showComposite(f, 543));
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTest::keyClick(view->zoomView(), Qt::Key_F11);
    QTRY_VERIFY(view->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(view->zoomView(), Qt::Key_Escape);
    QTRY_VERIFY(!(view->windowState() & Qt::WindowFullScreen));
    QVERIFY(view->isVisible());
    QPointer<LargeView> gone = view;
    QTest::keyClick(view->zoomView(), Qt::Key_Escape);
    QTRY_VERIFY(gone.isNull());

    gone = doubleClickOpen(f.get("Img543"));
    QVERIFY(gone);
    QVERIFY(QTest::qWaitForWindowExposed(gone.data()));
    QTest::keyClick(gone->zoomView(), Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(gone.isNull());
}

void TestLargeView::menuZoomsAsTheKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("closer");
    QTest::newRow("in") << int(Qt::Key_Plus) << QStringLiteral("Acercar") << true;
    QTest::newRow("out") << int(Qt::Key_Minus) << QStringLiteral("Alejar") << false;
}

// The view's menu offers the zoom of + and −, named and with those keys beside them, and its
// entry zooms the very step the key does.
void TestLargeView::menuZoomsAsTheKeys()
{
    QFETCH(int, key);
    QFETCH(QString, entry);
    QFETCH(bool, closer);
    WindowFixture f;
    LargeView *view = doubleClickOpen(showComposite(f, 543));
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTRY_VERIFY(view->isActiveWindow());
    ZoomView *zoom = view->zoomView();
    // Off the fitted size, so that zooming out has room too; then one step either way.
    const auto start = [&] {
        view->fitAction()->trigger();
        QTest::keyClick(zoom, Qt::Key_Equal);
        QTest::keyClick(zoom, Qt::Key_Equal);
        return zoom->devicePixelsPerPixel();
    };
    const double before = start();
    QTest::keyClick(zoom, Qt::Key(key));
    const double byKey = zoom->devicePixelsPerPixel();
    QCOMPARE(byKey > before, closer);
    QVERIFY(byKey != before);
    const QPointF centreByKey = zoom->centre();

    QCOMPARE(start(), before);
    QStringList entries, keys;
    bool chosen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        for (QAction *action : menu->actions())
            if (!action->isSeparator()) {
                entries << action->text();
                keys << action->shortcut().toString();
            }
        for (QAction *action : menu->actions())
            if (action->text() == entry) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                chosen = true;
            }
        if (!chosen)
            menu->close();
    });
    poll.start(10);
    const QPoint inView = zoom->mapTo(view, zoom->rect().center());
    QTest::mousePress(view->windowHandle(), Qt::RightButton, {}, inView);
    QTRY_VERIFY(!poll.isActive());
    QTest::mouseRelease(view->windowHandle(), Qt::RightButton, {}, inView);
    QCOMPARE(entries,
             (QStringList{"1:1", "Ajustar", "Acercar", "Alejar", "Señalar con el teclado",
                          "Congelar", "Pantalla completa", "Brillo y contraste…", "Cerrar"}));
    QCOMPARE(keys.mid(2, 2), (QStringList{"+", "-"}));
    QVERIFY(chosen);
    QTRY_COMPARE(zoom->devicePixelsPerPixel(), byKey);
    QCOMPARE(zoom->centre(), centreByKey);
    view->close();
}

// Opening, zooming, panning and holding views leave the main window as it was, pixel for
// pixel, and its controls' states untouched.
void TestLargeView::mainWindowUntouched()
{
    WindowFixture f;
    showComposite(f, 534);
    const QImage before = f.window.grab().toImage();
    const bool compEnabled = f.get("BotCompSim")->isEnabled();
    const bool newEnabled = f.get("BotNewSim")->isEnabled();
    LargeView *view = doubleClickOpen(f.get("Img534"));
    QVERIFY(view);
    QTest::keyClick(view->zoomView(), Qt::Key_Plus);
    QTest::keyClick(view->zoomView(), Qt::Key_Left);
    view->holdAction()->trigger();
    view->fitAction()->trigger();
    QCOMPARE(f.get("BotCompSim")->isEnabled(), compEnabled);
    QCOMPARE(f.get("BotNewSim")->isEnabled(), newEnabled);
    QCOMPARE(f.window.composition().comp(), qint16(534));
    QCOMPARE(f.window.grab().toImage(), before);
}

void TestLargeView::probeSaysWhatTheSmallPictureSays_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("boxPoint");
    QTest::addColumn<int>("shownAfterHolding"); // 0: the view is not held
    QTest::newRow("band 4") << "Image4" << QPoint(16, 15) << 0;
    QTest::newRow("composite 543") << "Img543" << QPoint(48, 46) << 0;
    QTest::newRow("composite 543 held, then 453 made") << "Img543" << QPoint(48, 46) << 453;
}

// Over a view the tip says, for the scene pixel under the pointer, what the small picture's
// tip says for it: a held view what the picture it holds said, whatever the area shows since.
// The area's shown pictures mark that pixel, and nothing else of the area changes.
void TestLargeView::probeSaysWhatTheSmallPictureSays()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, boxPoint);
    QFETCH(int, shownAfterHolding);
    WindowFixture f;
    showComposite(f, 543);
    auto *small = f.get<PictureBox>(picture);
    pointAt(small, boxPoint);
    const QString smallTip = tipText(f.window);
    QVERIFY(!smallTip.isEmpty());
    const std::optional<QPoint> scenePixel = f.get<PictureBox>("Image5")->mark();
    QVERIFY(scenePixel);
    pointElsewhere(f.window);

    LargeView *view = doubleClickOpen(small);
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    if (shownAfterHolding) {
        view->holdAction()->trigger();
        f.click("BotNewSim");
        showComposite(f, shownAfterHolding);
    }
    ZoomView *zoom = view->zoomView();
    // Enlarged around the pixel, so that the pointer lands on it whatever the rounding.
    zoom->zoomBy(8.0, viewPointOf(zoom, *scenePixel));
    const QPoint at = viewPointOf(zoom, *scenePixel).toPoint();
    QCOMPARE(zoom->pixelAt(at), scenePixel);
    pointAtInView(f, zoom, at);
    QCOMPARE(viewTipText(view), smallTip);
    // Beside the view's pointer, not under it.
    const auto *tip = view->findChild<PointerTip *>(QString(), Qt::FindDirectChildrenOnly);
    const QPoint pointer = zoom->mapToGlobal(at);
    QVERIFY(!tip->geometry().contains(pointer));
    QVERIFY(tip->geometry().adjusted(-20, -20, 20, 20).contains(pointer));

    const int shown = shownAfterHolding ? shownAfterHolding : 543;
    for (const char *band : kBandPictures)
        QCOMPARE(f.get<PictureBox>(band)->mark(), scenePixel);
    for (const QString &name : kCompositeNames)
        QCOMPARE(f.get<PictureBox>(name)->mark(),
                 name == QStringLiteral("Img%1").arg(shown) ? scenePixel : std::nullopt);
    QCOMPARE(f.window.composition().comp(), qint16(shown));
    QVERIFY(!f.get("BotCompSim")->isEnabled());
    QVERIFY(f.get("BotNewSim")->isEnabled());
    QVERIFY(tipText(f.window).isEmpty());
}

void TestLargeView::probeFollowsTheKeyboardsZoomAndPan_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("zoom in") << int(Qt::Key_Plus);
    QTest::newRow("pan") << int(Qt::Key_Right);
}

// A zoom or a pan from the keyboard brings another pixel under the resting pointer: the tip
// and the marks tell that pixel's values.
void TestLargeView::probeFollowsTheKeyboardsZoomAndPan()
{
    QFETCH(int, key);
    WindowFixture f;
    showComposite(f, 543);
    LargeView *view = doubleClickOpen(f.get("Image4"));
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    ZoomView *zoom = view->zoomView();
    zoom->zoomBy(2.0, QPointF(zoom->width() / 2.0, zoom->height() / 2.0));
    const QPoint at(zoom->width() / 4, zoom->height() / 4);
    pointAtInView(f, zoom, at);
    const QString before = viewTipText(view);
    QVERIFY(!before.isEmpty());

    QTest::keyClick(zoom, Qt::Key(key));
    const std::optional<QPoint> pixel = zoom->pixelAt(at);
    QVERIFY(pixel);
    // The band's value in the scene's file at that pixel.
    const QString expected =
        QStringLiteral("Banda 4 (IRC): %1")
            .arg(QImage(QStringLiteral(":/scene/values/band4.png")).pixelColor(*pixel).red());
    QVERIFY(expected != before); // the key brought other values under the pointer
    QCOMPARE(viewTipText(view), expected);
    QCOMPARE(f.get<PictureBox>("Image3")->mark(), pixel);
}

void TestLargeView::probeGoes_data()
{
    QTest::addColumn<TipGoes>("how");
    QTest::newRow("pointer off the picture") << TipGoes::OffThePicture;
    QTest::newRow("pointer out of the view") << TipGoes::OutOfTheView;
    QTest::newRow("view's menu") << TipGoes::ViewMenu;
    QTest::newRow("main window active") << TipGoes::OtherWindowActive;
    QTest::newRow("view closed") << TipGoes::ViewClosed;
}

// The tip over a view and the marks it brings go when the pointer leaves the picture, the
// view's menu opens, the view loses the keyboard or closes; after a menu or another window
// they come back only when the pointer moves over the picture again.
void TestLargeView::probeGoes()
{
    QFETCH(TipGoes, how);
    WindowFixture f;
    showComposite(f, 543);
    LargeView *view = doubleClickOpen(f.get("Img543"));
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTRY_VERIFY(view->isActiveWindow());
    ZoomView *zoom = view->zoomView();
    const QPoint at(zoom->width() / 2, zoom->height() / 2);
    pointAtInView(f, zoom, at);
    QVERIFY(!viewTipText(view).isEmpty());
    auto *band = f.get<PictureBox>("Image4");
    QVERIFY(band->mark());
    const QPointer<PointerTip> tip =
        view->findChild<PointerTip *>(QString(), Qt::FindDirectChildrenOnly);

    bool tipWhileUp = true, markWhileUp = true, sawMenu = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            sawMenu = true;
            tipWhileUp = tip->isVisible();
            markWhileUp = band->mark().has_value();
            menu->close();
        }
    });
    switch (how) {
    case TipGoes::OffThePicture: {
        // The fitted picture leaves a strip of background beside it in the wider view.
        const QPoint beside(1, at.y());
        QVERIFY(!zoom->pixelAt(beside));
        pointTo(zoom, beside);
        break;
    }
    case TipGoes::OutOfTheView:
        pointElsewhere(f.window);
        break;
    case TipGoes::ViewMenu: {
        // The menu runs its own loop: looked at from inside it.
        poll.start(10);
        const QPoint inView = zoom->mapTo(view, at);
        QTest::mousePress(view->windowHandle(), Qt::RightButton, {}, inView);
        QTRY_VERIFY(sawMenu);
        poll.stop();
        QVERIFY(!tipWhileUp);
        QVERIFY(!markWhileUp);
        QTest::mouseRelease(view->windowHandle(), Qt::RightButton, {}, inView);
        break;
    }
    case TipGoes::OtherWindowActive:
        f.window.activateWindow();
        QTRY_VERIFY(!view->isActiveWindow());
        break;
    case TipGoes::ViewClosed:
        view->close();
        break;
    }
    QVERIFY(tip.isNull() || !tip->isVisible());
    QVERIFY(!band->mark());
    if (how == TipGoes::ViewClosed)
        return;
    QTest::qWait(50);
    QVERIFY(!tip->isVisible());
    QVERIFY(!band->mark());
    pointTo(zoom, at + QPoint(3, 3));
    QVERIFY(tip->isVisible());
    QVERIFY(band->mark());
}

// The pinned pixels are numbered in a view of their scene as on the area's pictures, in their
// colours, at their place whatever the zoom, following pins made and cleared while it is open;
// a view held on another scene shows none of the new scene's.
void TestLargeView::pinsNumberedInTheView()
{
    WindowFixture f;
    SignatureProbe &signatures = f.window.composition().probe().signatures();
    PictureBox *composite = showComposite(f, 543);
    const QPoint sea(229, 187), forest(116, 216), town(135, 200);
    QVERIFY(signatures.pin(sea));
    QVERIFY(signatures.pin(forest));
    LargeView *view = doubleClickOpen(composite);
    QVERIFY(view);
    ZoomView *zoom = view->zoomView();
    QTRY_VERIFY(zoom->isVisible());

    // The ring's middle is the pin's colour, where the picture shows the pixel.
    const auto ringed = [zoom](QPoint pixel, const QColor &colour) {
        const QImage frame = zoom->grab().toImage();
        const QPoint at = (viewPointOf(zoom, pixel) * zoom->devicePixelRatioF()).toPoint();
        return frame.rect().contains(at) && QColor(frame.pixel(at)) == colour;
    };
    const std::vector<NumberedMark> two = signatures.pinMarks();
    QCOMPARE(zoom->numberedMarks(), two);
    QVERIFY(ringed(sea, SignatureProbe::pinColour(0)));
    QVERIFY(ringed(forest, SignatureProbe::pinColour(1)));
    zoom->zoomBy(3.0, viewPointOf(zoom, forest));
    QVERIFY(ringed(forest, SignatureProbe::pinColour(1)));
    QVERIFY(!ringed(town, SignatureProbe::pinColour(2)));

    QVERIFY(signatures.pin(town));
    QCOMPARE(zoom->numberedMarks().size(), std::size_t(3));
    QVERIFY(ringed(town, SignatureProbe::pinColour(2)));
    signatures.clearPins();
    QVERIFY(zoom->numberedMarks().empty());
    QVERIFY(!ringed(forest, SignatureProbe::pinColour(1)));

    // Held on Olinda while another scene opens: the new scene's pins are not Olinda's pixels.
    QVERIFY(signatures.pin(forest));
    view->holdAction()->trigger();
    QTemporaryDir dir;
    QStringList paths;
    for (const char *band : {"4", "5", "6"}) // OLI's red, near and short-wave infrared
        paths << dir.filePath(QStringLiteral("LC08_L2SP_195025_20230601_20230607_02_T1_SR_B%1.TIF")
                                  .arg(QLatin1String(band)));
    QVERIFY(fixtures::writeBands(paths, fixtures::TiffLayout{},
                                 [](int x, int y, int file) { return 7000 + 900 * file + x + y; }));
    QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
    f.window.openPaths({dir.path()});
    QVERIFY(ended.wait(20000));
    QVERIFY(ended.first().at(0).toBool());
    QVERIFY(signatures.pins().empty());
    QVERIFY(signatures.pin(QPoint(10, 10)));
    QVERIFY(zoom->numberedMarks().empty());
    LargeView *ofTheScene = doubleClickOpen(f.get<PictureBox>("Image3"));
    QVERIFY(ofTheScene);
    QCOMPARE(ofTheScene->zoomView()->numberedMarks(), signatures.pinMarks());
    ofTheScene->close();
}

// A recipe's key and an index's legend are drawn in the view's lower left corner while the
// area draws them, off with the area's "Mostrar la clave de colores", and said to a screen
// reader in the view's description either way, as the area's pictures say it; a band's view
// has none.
void TestLargeView::keyOfThePictureInTheView()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    const BandRecipe *recipe = bandRecipeWithId("colorInfrared");
    QVERIFY(recipe && f.window.sceneMenu().chooseRecipe(*recipe));
    const CompositeKey key = f.window.composition().shown().shownKey();
    QVERIFY(!key.isEmpty());
    QAction *keyAction = f.window.sceneMenu().keyAction();
    QVERIFY(keyAction->isChecked());

    PictureBox *shown = nullptr;
    for (PictureBox *picture : f.window.findChildren<PictureBox *>())
        if (picture->objectName().startsWith("Img") && picture->isVisible())
            shown = picture;
    QVERIFY(shown);
    LargeView *view = doubleClickOpen(shown);
    QVERIFY(view);
    ZoomView *zoom = view->zoomView();
    QTRY_VERIFY(zoom->isVisible());
    // The veil over the corner darkens what is under it; the opposite corner is untouched.
    const auto frame = [zoom] { return zoom->grab().toImage(); };
    const QImage with = frame();
    QVERIFY(view->keyShown() && zoom->hasOverlay());
    QVERIFY2(view->accessibleDescription().endsWith(key.description()),
             qPrintable(view->accessibleDescription()));

    keyAction->trigger();
    QVERIFY(!view->keyShown() && !zoom->hasOverlay());
    QVERIFY(view->accessibleDescription().endsWith(key.description())); // heard either way
    const QImage without = frame();
    const QPoint corner(4, with.height() - 4), opposite(with.width() - 4, 4);
    QVERIFY(qGray(with.pixel(corner)) < qGray(without.pixel(corner)));
    QCOMPARE(with.pixel(opposite), without.pixel(opposite));

    // The index takes the composite's place, and its legend the key's.
    keyAction->trigger();
    QVERIFY(f.window.sceneMenu().chooseIndex(IndexKind::Ndvi));
    const IndexLegend legend = f.window.composition().shown().shownLegend();
    QVERIFY(zoom->hasOverlay());
    QVERIFY2(view->accessibleDescription().endsWith(legend.description()),
             qPrintable(view->accessibleDescription()));
    view->close();

    LargeView *band = doubleClickOpen(f.get("Image3"));
    QVERIFY(band && !band->zoomView()->hasOverlay());
    band->close();
}

// The probe's tip over a view carries the pixel's signature as over the area's pictures: its
// values in every band, the bands on the composite's guns ringed, the pinned curves, and the
// tip sized to hold the chart.
void TestLargeView::signatureBesideTheViewsProbe()
{
    WindowFixture f;
    PictureBox *composite = showComposite(f, 543);
    SignatureProbe &area = f.window.composition().probe().signatures();
    QVERIFY(area.pin(QPoint(229, 187)));
    LargeView *view = doubleClickOpen(composite);
    QVERIFY(view);
    ZoomView *zoom = view->zoomView();
    QTRY_VERIFY(zoom->isVisible());

    const QPoint pixel(116, 216);
    QSignalSpy probing(view, &LargeView::probing);
    pointAtInView(f, zoom, viewPointOf(zoom, pixel).toPoint());
    QTRY_VERIFY(!viewTipText(view).isEmpty());
    QCOMPARE(probing.last().at(0).toPoint(), pixel);
    const SignatureChart *chart = view->signatures().chart();
    QVERIFY(chart && chart->isVisible());

    std::vector<double> expected;
    for (const auto &value : area.signature().at(pixel))
        if (value)
            expected.push_back(*value);
    QCOMPARE(chart->live().size(), std::size_t(6)); // Olinda's six bands
    QCOMPARE(chart->live().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        QCOMPARE(chart->live()[i].value, expected[i]);
    QStringList ringed;
    for (const SignatureChart::Mark &mark : chart->marks())
        ringed << chart->live()[std::size_t(mark.point)].label;
    QCOMPARE(ringed, (QStringList{"5", "4", "3"})); // 543: red, green, blue
    QCOMPARE(chart->pinned().size(), std::size_t(1));
    const auto *tip = view->findChild<PointerTip *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(tip);
    QVERIFY(tip->rect().contains(chart->geometry()));

    area.clearPins();
    QVERIFY(chart->pinned().empty());
    view->close();
}

// The tip over a view, its text and its chart, is written as large as the view's key against
// the tip over the area's pictures, and it is as narrow as its chart; the area's own tip
// keeps the window's size.
void TestLargeView::tipAsLargeAsTheKey()
{
    WindowFixture f;
    PictureBox *composite = showComposite(f, 543);
    pointElsewhere(f.window);
    pointTo(composite, composite->rect().center());
    const PointerTip *areaTip = nullptr;
    for (const PointerTip *tip : f.window.findChildren<PointerTip *>())
        if (tip->isVisible())
            areaTip = tip;
    QVERIFY(areaTip);
    const QFont windowFont = areaTip->font();
    LargeView *view = doubleClickOpen(composite);
    QVERIFY(view);
    ZoomView *zoom = view->zoomView();
    QTRY_VERIFY(zoom->isVisible());
    pointAtInView(f, zoom, zoom->rect().center());
    QTRY_VERIFY(!viewTipText(view).isEmpty());
    const auto *tip = view->findChild<PointerTip *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(tip);
    QCOMPARE(tip->font().pointSizeF(), windowFont.pointSizeF() * ZoomView::kClassroomScale);
    QCOMPARE(view->signatures().chart()->font(), tip->font());
    QCOMPARE(areaTip->font(), windowFont);
    // No wider than its chart or its longest word needs: the long sentence on the pixel's
    // colour wraps at the chart; and what it says fits above the chart at the tip's width.
    const SignatureChart *chart = view->signatures().chart();
    QVERIFY(chart && chart->isVisible());
    const int margin = chart->x();
    const int textWidth = tip->width() - 2 * margin;
    const QFontMetrics metrics = tip->fontMetrics();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRect atChart = metrics.boundingRect(QRect(0, 0, chart->width(), 0), flags, tip->text());
    QVERIFY2(tip->width() <= std::max(chart->width(), atChart.width()) + 2 * margin,
             qPrintable(QStringLiteral("tip %1 wide, chart %2, text at the chart's width %3")
                            .arg(tip->width())
                            .arg(chart->width())
                            .arg(atChart.width())));
    QVERIFY(metrics.horizontalAdvance(tip->text().section(QLatin1Char('\n'), -1)) > textWidth);
    const QRect inTip = metrics.boundingRect(QRect(0, 0, textWidth, 0), flags, tip->text());
    QVERIFY(inTip.width() <= textWidth);
    QVERIFY(inTip.height() <= chart->y() - 2 * margin);
    view->close();
}

// A strip over the top of a view says what it shows, as its title does, and "Congelada" while
// it is held: the held picture's, whatever the area makes since.
void TestLargeView::captionSaysWhatItShows()
{
    WindowFixture f;
    LargeView *view = doubleClickOpen(showComposite(f, 543));
    QVERIFY(view);
    ZoomView *zoom = view->zoomView();
    QTRY_VERIFY(zoom->isVisible());
    QCOMPARE(view->caption(), QStringLiteral("Olinda — Composición 543"));
    view->holdAction()->trigger();
    QCOMPARE(view->caption(), QStringLiteral("Olinda — Composición 543 — Congelada"));
    showComposite(f, 453);
    QCOMPARE(view->caption(), QStringLiteral("Olinda — Composición 543 — Congelada"));
    view->holdAction()->trigger();
    QCOMPARE(view->caption(), QStringLiteral("Olinda — Composición 453"));

    // Drawn: the veil darkens the strip's right end, where the left-aligned text does not
    // reach, to a third of what the picture shows just below it.
    const QRect strip = view->captionRect();
    QCOMPARE(strip.topLeft(), QPoint(0, 0));
    QCOMPARE(strip.width(), zoom->width());
    QVERIFY(strip.height() > 0 && strip.height() < zoom->height() / 4);
    const QImage frame = zoom->grab().toImage();
    const qreal ratio = frame.devicePixelRatio();
    const auto brightness = [&](const QRect &area) {
        const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
        qint64 sum = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                sum += qGray(frame.pixel(x, y));
        return double(sum) / (pixels.width() * pixels.height());
    };
    const QRect end(strip.width() * 3 / 4, strip.top(), strip.width() / 4, strip.height());
    const double veiled = brightness(end), below = brightness(end.translated(0, strip.height()));
    QVERIFY2(veiled < below / 2, qPrintable(QStringLiteral("%1 over %2").arg(veiled).arg(below)));
    view->close();
}

// The strip and the key share the view without touching: the key's veil begins below the
// strip, and the strip is the same with the key drawn or not.
void TestLargeView::captionAboveTheKey()
{
    WindowFixture f;
    f.click("Opt_Bot_3");
    const BandRecipe *recipe = bandRecipeWithId("colorInfrared");
    QVERIFY(recipe && f.window.sceneMenu().chooseRecipe(*recipe));
    PictureBox *shown = nullptr;
    for (PictureBox *picture : f.window.findChildren<PictureBox *>())
        if (picture->objectName().startsWith("Img") && picture->isVisible())
            shown = picture;
    QVERIFY(shown);
    LargeView *view = doubleClickOpen(shown);
    QVERIFY(view);
    ZoomView *zoom = view->zoomView();
    QTRY_VERIFY(zoom->isVisible());
    QVERIFY(view->keyShown());
    QCOMPARE(view->caption(), view->windowTitle());

    const QImage with = zoom->grab().toImage();
    f.window.sceneMenu().keyAction()->trigger();
    QVERIFY(!view->keyShown());
    const QImage without = zoom->grab().toImage();
    const qreal ratio = with.devicePixelRatio();
    const int column = int(4 * ratio);
    int keyTop = -1;
    for (int y = 0; y < with.height() && keyTop < 0; ++y)
        if (with.pixel(column, y) != without.pixel(column, y))
            keyTop = y;
    QVERIFY(keyTop >= 0);
    const QRect strip = view->captionRect();
    QVERIFY2(
        keyTop / ratio > strip.bottom(),
        qPrintable(QStringLiteral("key from %1, strip to %2").arg(keyTop).arg(strip.bottom())));
    const QRect stripPixels(strip.topLeft() * ratio, strip.size() * ratio);
    QCOMPARE(with.copy(stripPixels), without.copy(stripPixels));
    view->close();
}

enum class Gesture { Click, Drag, DoubleClick };
Q_DECLARE_METATYPE(Gesture)

void TestLargeView::clickInTheViewPins_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("pins");
    QTest::newRow("single click") << Gesture::Click << true;
    QTest::newRow("drag") << Gesture::Drag << false;
    QTest::newRow("double click") << Gesture::DoubleClick << false;
}

// A single click on a view's picture pins that scene pixel, as on the area's pictures; a drag
// pans and a double click does nothing of the kind.
void TestLargeView::clickInTheViewPins()
{
    QFETCH(Gesture, gesture);
    QFETCH(bool, pins);
    WindowFixture f;
    LargeView *view = doubleClickOpen(showComposite(f, 543));
    QVERIFY(view);
    ZoomView *zoom = view->zoomView();
    QTRY_VERIFY(zoom->isVisible());
    const QPoint pixel(116, 216);
    const QPoint at = viewPointOf(zoom, pixel).toPoint();
    switch (gesture) {
    case Gesture::Click:
        QTest::mouseClick(zoom, Qt::LeftButton, Qt::NoModifier, at);
        break;
    case Gesture::Drag:
        QTest::mousePress(zoom, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseMove(zoom, at + QPoint(30, 20));
        QTest::mouseRelease(zoom, Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 20));
        break;
    case Gesture::DoubleClick:
        QTest::mouseDClick(zoom, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(zoom, Qt::LeftButton, Qt::NoModifier, at);
        break;
    }
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
    const std::vector<QPoint> &pinned = f.window.composition().probe().signatures().pins();
    QCOMPARE(pinned, pins ? std::vector<QPoint>{pixel} : std::vector<QPoint>{});
    QCOMPARE(zoom->numberedMarks().size(), pinned.size());
    view->close();
}

QTEST_MAIN(TestLargeView)
#include "tst_largeview.moc"
