// The window from the keyboard alone: a button that disables itself hands
// the focus to the next usable control of its own area, so that the next
// Space or Return never reaches "Salir" unless the student went there; and
// Return and Enter press the focused button as Space does.
#include "testsupport.h"

#include "areas/composition/LargeView.h"
#include "controls/CaptionLabel.h"
#include "controls/OptionButton.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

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
};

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

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
