// The window from the keyboard alone: a button that disables itself hands
// the focus to the next usable control of its own area, so that the next
// Space or Return never reaches "Salir" unless the student went there;
// Return and Enter press the focused button as Space does; and the
// composition area's pictures and a large view are pointed at and pinned
// with the keys, the focus and the tab order untouched.
#include "compositionsupport.h"

#include "areas/composition/CompositionArea.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SignatureProbe.h"
#include "controls/CaptionLabel.h"
#include "controls/OptionButton.h"
#include "controls/PassingNotice.h"
#include "controls/SpokenLine.h"
#include "controls/ZoomView.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

using namespace composing;

namespace
{

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const QMap<QString, Key> kKeys{
    {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
    {"Backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
    {"Space", {Qt::Key_Space, Qt::NoModifier}},
    {"Return", {Qt::Key_Return, Qt::NoModifier}},
    {"Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
    {"Right", {Qt::Key_Right, Qt::NoModifier}},
    {"Left", {Qt::Key_Left, Qt::NoModifier}},
    {"Up", {Qt::Key_Up, Qt::NoModifier}},
    {"Down", {Qt::Key_Down, Qt::NoModifier}},
    {"Shift+Right", {Qt::Key_Right, Qt::ShiftModifier}},
    {"Shift+Left", {Qt::Key_Left, Qt::ShiftModifier}},
    {"Shift+Up", {Qt::Key_Up, Qt::ShiftModifier}},
    {"Shift+Down", {Qt::Key_Down, Qt::ShiftModifier}},
    {"P", {Qt::Key_P, Qt::NoModifier}},
    {"Escape", {Qt::Key_Escape, Qt::NoModifier}},
};

struct KeyboardFixture : WindowFixture {
    KeyboardFixture()
    {
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }

    QString focusName() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }

    void press(const QString &name)
    {
        const Key key = kKeys.value(name);
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, key.key, key.modifiers);
    }

    // The names of the controls Tab visits from the focus, `count` of them,
    // the focus then put back.
    QStringList tabOrder(int count)
    {
        QWidget *from = QApplication::focusWidget();
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            press("Tab");
            visited << focusName();
        }
        from->setFocus(Qt::TabFocusReason);
        return visited;
    }

    // Which gun buttons are selected, as a string of 0s and 1s.
    QString guns()
    {
        QString selected;
        for (int gun = 0; gun < 3; ++gun)
            for (int band = 0; band < 3; ++band)
                selected += get<OptionButton>(gunButton(gun, band))->value() ? u'1' : u'0';
        return selected;
    }

    PixelProbe &probe() { return window.composition().probe(); }
    QString spoken() { return get("Frm_Simul")->findChild<SpokenLine *>()->text(); }
};

// The same picture pixel in the view: the centre of its square, in view coordinates.
QPoint viewPoint(const ZoomView *view, QPoint pixel)
{
    return view->viewPointOf(pixel).toPoint();
}

// The probe's tip of a large view, if it is up.
QString viewTipText(const LargeView *view)
{
    const auto *tip = view->findChild<PointerTip *>(QString(), Qt::FindDirectChildrenOnly);
    return tip && tip->isVisible() ? tip->text() : QString();
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void focusStaysInItsArea_data();
    void focusStaysInItsArea();
    void returnAndEnterPress_data();
    void returnAndEnterPress();
    void areaMenuFromTheKeyboard_data();
    void areaMenuFromTheKeyboard();
    void pointingStartsOnTheNearestPicture_data();
    void pointingStartsOnTheNearestPicture();
    void pointingMovesByOneAndTen_data();
    void pointingMovesByOneAndTen();
    void pointingStartsWhereThePointerProbed();
    void pointingPinsAndLeaves();
    void pointingInTheLargeView();
};

// Each row: keys, and where the focus is after each of them. The window
// starts with the focus on "Azul", its first tab stop.
void TestKeyboard::focusStaysInItsArea_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("focus");

    QTest::newRow("primaries, complementary, clear")
        << QStringList{"Space", "Space", "Return", "Space", "Tab", "Enter"}
        << QStringList{"Boton_Verde", "Boton_Rojo",   "Bot_complem",
                       "Bot_complem", "Boton_Borrar", "Boton_Azul"};
    QTest::newRow("a game round and the next")
        << QStringList{"Backtab", "Right",   "Tab",   "Space", "Tab",
                       "Return",  "Backtab", "Space", "Return"}
        << QStringList{"Opt_Bot_0",     "Opt_Bot_2",     "Bot_Ap_Col",
                       "Bot_Ap_Col",    "BotColJuegRoj", "BotColJuegRoj",
                       "Bot_Vol_Jugar", "Bot_Ap_Col",    "Bot_Ap_Col"};
    QTest::newRow("a composite and a new one")
        << QStringList{"Backtab", "Right", "Right", "Right", "Tab",   "Space", "Tab",
                       "Space",   "Tab",   "Space", "Tab",   "Space", "Return"}
        << QStringList{"Opt_Bot_0",  "Opt_Bot_2",  "Opt_Bot_1",  "Opt_Bot_3",  "OptBaAzu_0",
                       "OptBaAzu_0", "OptBaVer_1", "OptBaVer_1", "OptBaRoj_2", "OptBaRoj_2",
                       "BotCompSim", "BotNewSim",  "OptBaAzu_0"};
}

void TestKeyboard::focusStaysInItsArea()
{
    QFETCH(QStringList, keys);
    QFETCH(QStringList, focus);
    KeyboardFixture f;
    QCOMPARE(f.focusName(), QStringLiteral("Boton_Azul"));
    QStringList visited;
    for (const QString &key : keys) {
        f.press(key);
        QVERIFY2(f.window.isVisible(), qPrintable(key + " ended the program"));
        visited << f.focusName();
    }
    QCOMPARE(visited, focus);
    // And one more press of each key on the control that ended up focused.
    for (const char *key : {"Space", "Return"}) {
        f.press(QString::fromLatin1(key));
        QVERIFY(f.window.isVisible());
        QVERIFY(f.focusName() != QStringLiteral("Boton_Salir"));
    }
}

void TestKeyboard::returnAndEnterPress_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("button");
    for (const char *key : {"Return", "Enter"}) {
        for (const char *button : {"Boton_Rojo", "Opt_Bot_1", "Boton_Salir"})
            QTest::addRow("%s on %s", key, button) << key << button;
    }
}

void TestKeyboard::returnAndEnterPress()
{
    QFETCH(QString, key);
    QFETCH(QString, button);
    KeyboardFixture f;
    f.get(button)->setFocus(Qt::TabFocusReason);
    f.press(key);
    if (button == "Boton_Rojo") {
        QCOMPARE(f.get<CaptionLabel>("Lblcaja")->caption(),
                 QStringLiteral("\r\nRojo: RGB = 255, 0, 0"));
    } else if (button == "Opt_Bot_1") {
        QVERIFY(f.get<OptionButton>("Opt_Bot_1")->value());
        QCOMPARE(f.get<CaptionLabel>("LblMez")->titleStyle(), 0);
        QVERIFY(f.get("HSColor_0")->isEnabled());
    } else {
        QVERIFY(!f.window.isVisible()); // "Salir" chosen: the program ends
    }
}

void TestKeyboard::areaMenuFromTheKeyboard_data()
{
    QTest::addColumn<QString>("opening"); // how the menu is asked for
    QTest::addColumn<QString>("key");     // what chooses its first entry
    for (const char *opening : {"Shift+F10", "Menu", "windowing system's request"})
        for (const char *key : {"Return", "Enter"})
            QTest::addRow("%s, %s", opening, key) << opening << key;
}

// The composition area's menu opened from the keyboard starts on its first
// entry, as a menu does: one Return runs "Ver en grande".
void TestKeyboard::areaMenuFromTheKeyboard()
{
    QFETCH(QString, opening);
    QFETCH(QString, key);
    KeyboardFixture f;
    f.click("Opt_Bot_3");
    QWidget *control = f.get("OptBaRoj_0");
    control->setFocus(Qt::TabFocusReason);
    if (opening == "Shift+F10") {
        QTest::keyClick(control, Qt::Key_F10, Qt::ShiftModifier);
    } else if (opening == "Menu") {
        QTest::keyClick(control, Qt::Key_Menu);
    } else { // some windowing systems turn the Menu key into a request of their own
        QWidget *frame = f.get("Frm_Simul");
        const QPoint at = frame->mapFromGlobal(control->mapToGlobal(control->rect().center()));
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, frame->mapToGlobal(at));
        QApplication::sendEvent(frame, &event);
    }
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(menu->activeAction());
    QCOMPARE(menu->activeAction()->text(), QStringLiteral("Ver en grande"));
    const Key chosen = kKeys.value(key);
    QTest::keyClick(menu, chosen.key, chosen.modifiers);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QList<LargeView *> opened;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *view = qobject_cast<LargeView *>(widget); view && view->isVisible())
            opened << view;
    QCOMPARE(opened.size(), 1);
}

void TestKeyboard::pointingStartsOnTheNearestPicture_data()
{
    QTest::addColumn<int>("composite"); // 0: none shown
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("how"); // "key" or "menu"
    QTest::addColumn<QString>("pointed");
    QTest::newRow("R of band 4, by its key") << 0 << "OptBaRoj_1"
                                             << "key"
                                             << "Image4";
    QTest::newRow("B of band 5, from the menu") << 0 << "OptBaAzu_2"
                                                << "menu"
                                                << "Image5";
    QTest::newRow("G of band 4 beside a composite") << 543 << "OptBaVer_1"
                                                    << "key"
                                                    << "Image4";
    QTest::newRow("Nueva over the composite") << 543 << "BotNewSim"
                                              << "key"
                                              << "Img543";
    QTest::newRow("the selector, a composite shown") << 453 << "Opt_Bot_3"
                                                     << "key"
                                                     << "Img453";
    QTest::newRow("the selector, none shown") << 0 << "Opt_Bot_3"
                                              << "key"
                                              << "Image3";
}

// P, or the area's menu, puts the cross on the picture nearest the focused control, at the
// scene's centre; the tip comes up and the other pictures mark the same pixel, as for the
// pointer; a screen reader is told how to go on and what the probe says.
void TestKeyboard::pointingStartsOnTheNearestPicture()
{
    QFETCH(int, composite);
    QFETCH(QString, focused);
    QFETCH(QString, how);
    QFETCH(QString, pointed);
    KeyboardFixture f;
    if (composite)
        showComposite(f, composite);
    else
        f.click("Opt_Bot_3");
    QWidget *control = f.get(focused);
    control->setFocus(Qt::TabFocusReason);
    if (how == "key") {
        f.press("P");
    } else {
        QTest::keyClick(control, Qt::Key_Menu);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *entry = f.window.sceneMenu().pointAction();
        QVERIFY(menu->actions().contains(entry));
        QCOMPARE(entry->text(), QStringLiteral("Señalar con el teclado"));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_P));
        menu->setActiveAction(entry);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    QVERIFY(f.probe().isPointing());
    auto *picture = f.get<PictureBox>(pointed);
    QCOMPARE(f.probe().pointedPicture(), picture);
    const QPoint centre(picture->gridSize().width() / 2, picture->gridSize().height() / 2);
    QCOMPARE(f.probe().pointedPixel(), std::optional(centre));
    QCOMPARE(picture->crossHair(), std::optional(centre));
    QVERIFY(!tipText(f.window).isEmpty());
    for (auto *other : f.get("Frm_Simul")->findChildren<PictureBox *>()) {
        if (other == picture || !other->isVisible())
            continue;
        QCOMPARE(other->mark(), std::optional(centre));
        QVERIFY(!other->crossHair());
    }
    QCOMPARE(f.focusName(), focused);
    const QString spoken = f.spoken();
    QVERIFY2(spoken.startsWith(QStringLiteral("Señalar con el teclado: las flechas mueven")),
             qPrintable(spoken));
    QVERIFY2(spoken.contains(QStringLiteral("Columna %1, fila %2.\n%3")
                                 .arg(centre.x())
                                 .arg(centre.y())
                                 .arg(tipText(f.window))),
             qPrintable(spoken));
}

void TestKeyboard::pointingMovesByOneAndTen_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QPoint>("moved"); // from the centre; far enough reaches an edge
    QTest::newRow("right") << QStringList{"Right"} << QPoint(1, 0);
    QTest::newRow("left, left, up") << QStringList{"Left", "Left", "Up"} << QPoint(-2, -1);
    QTest::newRow("down by ten") << QStringList{"Shift+Down"} << QPoint(0, 10);
    QTest::newRow("ten left, one right")
        << QStringList{"Shift+Left", "Right", "Shift+Up"} << QPoint(-9, -10);
    QStringList farLeft(40, QStringLiteral("Shift+Left"));
    QTest::newRow("to the left edge") << farLeft << QPoint(-100000, 0);
}

// The arrows move the cross a scene pixel, ten with Shift, and never off the picture; the
// probe follows as it follows the pointer on that pixel; the gun buttons are left as they
// were though an arrow on one would have chosen its neighbour.
void TestKeyboard::pointingMovesByOneAndTen()
{
    QFETCH(QStringList, keys);
    QFETCH(QPoint, moved);
    KeyboardFixture f;
    PictureBox *composite = showComposite(f, 543);
    f.get("OptBaVer_1")->setFocus(Qt::TabFocusReason);
    const QString guns = f.guns();
    f.press("P");
    QCOMPARE(f.probe().pointedPicture(), f.get<PictureBox>("Image4"));
    const QSize grid = f.get<PictureBox>("Image4")->gridSize();
    const QPoint start(grid.width() / 2, grid.height() / 2);
    for (const QString &key : keys)
        f.press(key);
    const QPoint expected(std::clamp(start.x() + moved.x(), 0, grid.width() - 1),
                          std::clamp(start.y() + moved.y(), 0, grid.height() - 1));
    QCOMPARE(f.probe().pointedPixel(), std::optional(expected));
    QCOMPARE(f.get<PictureBox>("Image4")->crossHair(), std::optional(expected));
    QCOMPARE(composite->mark(), std::optional(expected));
    QCOMPARE(f.focusName(), QStringLiteral("OptBaVer_1"));
    QCOMPARE(f.guns(), guns);
    QVERIFY(f.spoken().startsWith(
        QStringLiteral("Columna %1, fila %2.\n").arg(expected.x()).arg(expected.y())));

    // Tab takes the cross to the next picture shown, on the same pixel, then to the
    // composite; Shift+Tab back.
    f.press("Tab");
    QCOMPARE(f.probe().pointedPicture(), f.get<PictureBox>("Image5"));
    QVERIFY(!f.get<PictureBox>("Image4")->crossHair());
    f.press("Tab");
    QCOMPARE(f.probe().pointedPicture(), composite);
    QCOMPARE(composite->crossHair(), std::optional(expected));
    QCOMPARE(f.get<PictureBox>("Image5")->mark(), std::optional(expected));
    f.press("Backtab");
    QCOMPARE(f.probe().pointedPicture(), f.get<PictureBox>("Image5"));
    QCOMPARE(f.focusName(), QStringLiteral("OptBaVer_1"));
}

// Pointing starts on the pixel the pointer probed last, and the tip there says what the
// pointer's tip said; a move of the pointer over a picture takes the probe back.
void TestKeyboard::pointingStartsWhereThePointerProbed()
{
    KeyboardFixture f;
    PictureBox *composite = showComposite(f, 543);
    pointAt(composite, composite->rect().center() + QPoint(17, -31));
    const std::optional<QPoint> probed = f.get<PictureBox>("Image3")->mark();
    QVERIFY(probed);
    const QString byPointer = tipText(f.window);
    QVERIFY(!byPointer.isEmpty());
    pointElsewhere(f.window);
    QVERIFY(tipText(f.window).isEmpty());

    f.get("BotNewSim")->setFocus(Qt::TabFocusReason);
    f.press("P");
    QCOMPARE(f.probe().pointedPicture(), composite);
    QCOMPARE(f.probe().pointedPixel(), probed);
    QCOMPARE(tipText(f.window), byPointer);

    pointTo(f.get("Image4"), QPoint(10, 10));
    QVERIFY(!f.probe().isPointing());
    QVERIFY(!composite->crossHair());
    QVERIFY(!tipText(f.window).isEmpty()); // the pointer's tip now
}

// Return pins the pixel under the cross (said to a screen reader), again on the same pixel
// says so, a sixth is refused with the area's notice; Escape ends pointing with the focus
// where it was and Tab visiting what it visited before.
void TestKeyboard::pointingPinsAndLeaves()
{
    KeyboardFixture f;
    showComposite(f, 543);
    f.get("BotNewSim")->setFocus(Qt::TabFocusReason);
    const QStringList tabs = f.tabOrder(6);
    QCOMPARE(f.focusName(), QStringLiteral("BotNewSim"));
    SignatureProbe &signatures = f.probe().signatures();

    f.press("P");
    QCOMPARE(f.probe().pointedPicture(), f.get<PictureBox>("Img543"));
    f.press("Right");
    const QPoint first = *f.probe().pointedPixel();
    f.press("Return");
    QCOMPARE(signatures.pins(), std::vector<QPoint>{first});
    QCOMPARE(f.spoken(), QStringLiteral("Firma 1 fijada."));
    QVERIFY(f.get("Img543")->isVisible()); // "Nueva" was not pressed
    // A screen reader finds an alert that reads the line.
    QAccessibleInterface *line =
        QAccessible::queryAccessibleInterface(f.get("Frm_Simul")->findChild<SpokenLine *>());
    QVERIFY(line);
    QCOMPARE(line->role(), QAccessible::AlertMessage);
    QCOMPARE(line->text(QAccessible::Name), QStringLiteral("Firma 1 fijada."));
    f.press("Return");
    QCOMPARE(signatures.pins().size(), std::size_t(1));
    QCOMPARE(f.spoken(), QStringLiteral("Este píxel ya tiene su firma fijada."));
    for (int i = 2; i <= SignatureProbe::kMaxPins; ++i) {
        f.press("Shift+Down");
        f.press("Space");
        QCOMPARE(signatures.pins().size(), std::size_t(i));
    }
    f.press("Shift+Down");
    f.press("Return");
    QCOMPARE(signatures.pins().size(), std::size_t(SignatureProbe::kMaxPins));
    const auto *notice = f.get("Frm_Simul")->findChild<PassingNotice *>();
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(),
             QStringLiteral("Máximo cinco firmas: quite las fijadas para fijar otras."));

    f.press("Escape");
    QVERIFY(!f.probe().isPointing());
    QVERIFY(!f.get<PictureBox>("Img543")->crossHair());
    QVERIFY(tipText(f.window).isEmpty());
    QCOMPARE(f.spoken(), QStringLiteral("Fin de señalar con el teclado."));
    QCOMPARE(f.focusName(), QStringLiteral("BotNewSim"));
    QVERIFY(f.window.isVisible());
    QCOMPARE(f.tabOrder(6), tabs);
    // Its keys are the window's own again: Return presses "Nueva".
    f.press("Return");
    QVERIFY(!f.get("Img543")->isVisible());
}

// In a large view P starts pointing at the pixel in the middle of the view; the arrows move
// the cross, not the picture, until the cross nears an edge and the view follows it; Return
// pins as a click does; Escape ends pointing and leaves the view open, its arrows panning.
void TestKeyboard::pointingInTheLargeView()
{
    KeyboardFixture f;
    showComposite(f, 543);
    // Opened from the keyboard: the area's menu and its first entry.
    QTest::keyClick(f.get("BotNewSim"), Qt::Key_Menu);
    QVERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    LargeView *view = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *open = qobject_cast<LargeView *>(widget); open && open->isVisible())
            view = open;
    QVERIFY(view);
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    ZoomView *zoom = view->zoomView();
    QTRY_COMPARE(QApplication::focusWidget(), zoom);
    for (int i = 0; i < 8; ++i)
        view->zoomInAction()->trigger();
    QVERIFY(!zoom->isFitted());
    const QPointF centre = zoom->centre();
    const QPoint middle = *zoom->pixelAt(QPointF(zoom->width() / 2.0, zoom->height() / 2.0));

    QTest::keyClick(zoom, Qt::Key_P);
    QVERIFY(view->isPointing());
    QCOMPARE(view->pointedPixel(), std::optional(middle));
    QCOMPARE(zoom->crossHair(), std::optional(middle));
    QVERIFY(!viewTipText(view).isEmpty());
    QTest::keyClick(zoom, Qt::Key_Right);
    QTest::keyClick(zoom, Qt::Key_Down, Qt::ShiftModifier);
    const QPoint moved = middle + QPoint(1, 10);
    QCOMPARE(view->pointedPixel(), std::optional(moved));
    QCOMPARE(zoom->centre(), centre); // the cross moved, not the picture
    // The area's pictures mark the pixel the view points at.
    QCOMPARE(f.get<PictureBox>("Image3")->mark(), std::optional(moved));

    // Far to the right the view pans to keep the cross in it.
    QPoint far = moved;
    for (int i = 0; i < 40 && zoom->centre() == centre; ++i) {
        QTest::keyClick(zoom, Qt::Key_Right, Qt::ShiftModifier);
        far += QPoint(10, 0);
        QVERIFY(zoom->rect().contains(viewPoint(zoom, far)));
    }
    QCOMPARE(view->pointedPixel(), std::optional(far));
    QVERIFY(zoom->centre().x() > centre.x());

    QTest::keyClick(zoom, Qt::Key_Return);
    QCOMPARE(f.probe().signatures().pins(), std::vector<QPoint>{far});
    QCOMPARE(zoom->numberedMarks().size(), std::size_t(1));
    QCOMPARE(view->findChild<SpokenLine *>()->text(), QStringLiteral("Firma 1 fijada."));

    QTest::keyClick(zoom, Qt::Key_Escape);
    QVERIFY(!view->isPointing());
    QVERIFY(!zoom->crossHair());
    QVERIFY(view->isVisible()); // Escape ended pointing, not the view
    QCOMPARE(QApplication::focusWidget(), zoom);
    const QPointF before = zoom->centre();
    QTest::keyClick(zoom, Qt::Key_Left);
    QVERIFY(zoom->centre().x() < before.x()); // the arrows pan again
    view->close();
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
