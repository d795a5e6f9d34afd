// Randomized sequences over the composition area as a class uses it: gun buttons, "Composición
// RGB" and "Nueva", every entry of the area's menu (bands into boxes, recipes, indices, the
// lesson's bands, the key, the reference curves, pins cleared and copied, the large view, back
// to Olinda), single clicks that pin pixels, the pointer over the pictures, large views held,
// let go and closed, the keyboard on the focused control and other areas chosen in between;
// on Olinda and on an opened seven-band product. After every action the area must hold
// together: one picture at most in the composite's place, "Nueva" enabled exactly then; three
// different bands in the boxes; the key's entry as the key; as many numbers on each picture
// as pins; each following large view showing a picture exactly when the area does; the focus
// on a usable control, and in the area still after a click or a menu entry there; no menu
// left open. The first broken rule fails with the seed, the
// action and the actions before it.
//
// Environment:
//   VISTRAL_AREA_SOAK_ACTIONS  total number of actions (default 720), in sequences of 60,
//                              each on a fresh window, every other one on the opened product.
//   VISTRAL_SEED               seed of the first sequence (default 1); sequence k uses seed + k.

#include "SceneFixtures.h"
#include "compositionsupport.h"

#include "areas/composition/CompositionArea.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SignatureProbe.h"
#include "controls/ZoomView.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <random>

using namespace composing;

namespace
{

constexpr int kSequenceLength = 60;

// Every entry of a menu and its submenus that can be chosen, but those that open a modal
// dialog (the soak would wait on it).
void leafEntries(QMenu *menu, const QList<QAction *> &skipped, QList<QAction *> &leaves)
{
    for (QAction *action : menu->actions()) {
        if (action->isSeparator() || skipped.contains(action))
            continue;
        if (action->menu())
            leafEntries(action->menu(), skipped, leaves);
        else
            leaves << action;
    }
}

class Soak
{
public:
    Soak(unsigned seed, const QString &product) : m_seed(seed), m_rng(seed), m_product(product) {}

    std::optional<QString> run()
    {
        WindowFixture f;
        m_f = &f;
        f.click("Opt_Bot_3");
        if (!m_product.isEmpty()) {
            QSignalSpy ended(&f.window.sceneLoader(), &SceneLoader::loadEnded);
            f.window.openPaths({m_product});
            if (!ended.wait(20000) || !ended.first().at(0).toBool())
                return QStringLiteral("seed %1: the product did not open").arg(m_seed);
            if (f.window.sceneLoader().isReadingOtherBands()) {
                QSignalSpy rest(&f.window.sceneLoader(), &SceneLoader::otherBandsEnded);
                rest.wait(20000);
            }
        }
        for (m_index = 0; m_index < kSequenceLength; ++m_index) {
            act();
            if (auto broken = check())
                return report(*broken);
        }
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<LargeView *>(widget))
                widget->close();
        QTest::qWait(0);
        return std::nullopt;
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    void note(const QString &what) { m_log << QStringLiteral("#%1 %2").arg(m_index).arg(what); }

    QString report(const QString &broken) const
    {
        return QStringLiteral("seed %1 (%2), action #%3: %4\nlast actions:\n  %5\nreplay: "
                              "VISTRAL_SEED=%1 VISTRAL_AREA_SOAK_ACTIONS=%6 tst_areasoak")
            .arg(m_seed)
            .arg(m_product.isEmpty() ? QStringLiteral("Olinda") : QStringLiteral("product"))
            .arg(m_index)
            .arg(broken, m_log.mid(std::max<qsizetype>(0, m_log.size() - 12)).join("\n  "))
            .arg(kSequenceLength);
    }

    QList<PictureBox *> pictures() const
    {
        QList<PictureBox *> shown;
        for (const char *name : kBandPictures)
            shown << m_f->get<PictureBox>(name);
        for (const QString &name : kCompositeNames)
            shown << m_f->get<PictureBox>(name);
        if (auto *index = m_f->window.composition().shown().indexBox())
            shown << index;
        shown.removeIf([](PictureBox *p) { return !p->isVisible(); });
        return shown;
    }

    QList<LargeView *> views() const
    {
        QList<LargeView *> open;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *view = qobject_cast<LargeView *>(widget); view && view->isVisible())
                open << view;
        return open;
    }

    bool inArea(const QWidget *widget) const
    {
        return widget && m_f->get("Frm_Simul")->isAncestorOf(widget);
    }

    void act()
    {
        // Clicks, the menu and the pointer keep the keyboard in the area it was in; the keys
        // and the other areas may take it out.
        const int kind = below(10);
        m_focusStays = kind <= 6 && inArea(m_f->window.focusWidget());
        switch (kind) {
        case 0:
        case 1: { // a gun button, usable or not
            const QString name = gunButton(below(3), below(3));
            note("click " + name);
            m_f->click(name);
            break;
        }
        case 2: {
            const QString name =
                below(2) ? QStringLiteral("BotCompSim") : QStringLiteral("BotNewSim");
            note("click " + name);
            m_f->click(name);
            break;
        }
        case 3:
        case 4:
            menuEntry();
            break;
        case 5: { // a single click on a picture pins its pixel
            const QList<PictureBox *> shown = pictures();
            PictureBox *picture = shown[below(int(shown.size()))];
            const QPoint at(below(picture->width()), below(picture->height()));
            note(QStringLiteral("click %1 at (%2, %3)")
                     .arg(picture->objectName())
                     .arg(at.x())
                     .arg(at.y()));
            QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, at);
            QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
            break;
        }
        case 6: { // the pointer over a picture
            const QList<PictureBox *> shown = pictures();
            PictureBox *picture = shown[below(int(shown.size()))];
            const QPoint at(below(picture->width()), below(picture->height()));
            note(QStringLiteral("point at %1 (%2, %3)")
                     .arg(picture->objectName())
                     .arg(at.x())
                     .arg(at.y()));
            pointAt(picture, at);
            break;
        }
        case 7: { // a large view held, let go or closed
            const QList<LargeView *> open = views();
            if (open.isEmpty()) {
                note("no large view to act on");
                break;
            }
            LargeView *view = open[below(int(open.size()))];
            if (below(2)) {
                note("hold or let go " + view->windowTitle());
                view->holdAction()->trigger();
            } else {
                note("close " + view->windowTitle());
                view->close();
                QTest::qWait(0);
            }
            break;
        }
        case 8: { // the keyboard on whatever has the focus
            static const std::array<std::pair<Qt::Key, const char *>, 4> keys{
                {{Qt::Key_Tab, "Tab"},
                 {Qt::Key_Backtab, "Shift+Tab"},
                 {Qt::Key_Space, "Space"},
                 {Qt::Key_Return, "Return"}}};
            const auto &[key, name] = keys[std::size_t(below(int(keys.size())))];
            QWidget *target = m_f->window.focusWidget() ? m_f->window.focusWidget()
                                                        : static_cast<QWidget *>(&m_f->window);
            note(QStringLiteral("%1 on %2").arg(name, target->objectName()));
            // "Salir" pressed ends the program, as it should; the soak goes on.
            if (target->objectName() == QLatin1String("Boton_Salir") && key != Qt::Key_Tab &&
                key != Qt::Key_Backtab)
                break;
            QTest::keyClick(target, key);
            break;
        }
        default: { // another area and back
            const QString other = QStringLiteral("Opt_Bot_%1").arg(below(3));
            note("area " + other + " and back");
            m_f->click(other);
            m_f->click("Opt_Bot_3");
            break;
        }
        }
        closeMenus();
    }

    void menuEntry()
    {
        SceneMenu &sceneMenu = m_f->window.sceneMenu();
        QMenu *menu = areaMenu(*m_f);
        QList<QAction *> leaves;
        leafEntries(menu, {sceneMenu.openAction(), sceneMenu.saveAction()}, leaves);
        leaves.removeIf([](QAction *a) { return !a->isEnabled(); });
        if (leaves.isEmpty()) {
            note("menu with nothing to choose");
            return;
        }
        QAction *chosen = leaves[below(int(leaves.size()))];
        const auto *parent = qobject_cast<QMenu *>(chosen->parent());
        note(QStringLiteral("menu %1%2")
                 .arg(parent && parent != menu ? parent->title() + " > " : "", chosen->text()));
        chosen->trigger();
    }

    std::optional<QString> check() const
    {
        const CompositionArea &area = m_f->window.composition();
        auto *compose = m_f->get<QPushButton>("BotCompSim");
        auto *fresh = m_f->get<QPushButton>("BotNewSim");
        if (QApplication::activePopupWidget())
            return QStringLiteral("a menu stayed open");

        int inPlace = 0;
        for (const QString &name : kCompositeNames)
            inPlace += m_f->get(name)->isVisible() ? 1 : 0;
        const bool index = area.shown().indexBox() && area.shown().indexBox()->isVisible();
        inPlace += index ? 1 : 0;
        if (inPlace > 1)
            return QStringLiteral("%1 pictures in the composite's place").arg(inPlace);
        // "Composición RGB" may be enabled beside a composite: a click on a chosen gun button
        // enables it again, and it shows the same composite once more.
        if ((inPlace == 1) != fresh->isEnabled())
            return inPlace ? QStringLiteral("a picture is shown but \"Nueva\" is disabled")
                           : QStringLiteral("\"Nueva\" is enabled with nothing shown");
        if (index && compose->isEnabled())
            return QStringLiteral("\"Composición RGB\" enabled beside an index");
        if (index != area.shown().shownIndex().has_value())
            return QStringLiteral("the index box and the index shown disagree");

        const BoxBands &boxes = area.boxes();
        if (boxes.number(0) == boxes.number(1) || boxes.number(1) == boxes.number(2) ||
            boxes.number(0) == boxes.number(2))
            return QStringLiteral("the boxes hold %1, %2, %3")
                .arg(boxes.number(0), boxes.number(1), boxes.number(2));

        if (m_f->window.sceneMenu().keyAction()->isChecked() != area.keyShown())
            return QStringLiteral("the key's entry is not the key");

        const std::size_t pins = area.probe().signatures().pins().size();
        if (pins > std::size_t(SignatureProbe::kMaxPins))
            return QStringLiteral("%1 pins").arg(pins);
        for (const char *name : kBandPictures)
            if (m_f->get<PictureBox>(name)->numberedMarks().size() != pins)
                return QStringLiteral("%1 numbers on %2 for %3 pins")
                    .arg(m_f->get<PictureBox>(name)->numberedMarks().size())
                    .arg(QLatin1String(name))
                    .arg(pins);

        const bool pictureShown =
            !area.shown().shownComposite().isNull() || area.shown().shownIndex();
        for (const LargeView *view : views()) {
            if (view->isHeld() || !view->windowTitle().contains(QStringLiteral("Composición")))
                continue;
            if (view->zoomView()->image().isNull() == pictureShown)
                return QStringLiteral("the following view %1 shows %2 picture")
                    .arg(view->windowTitle(), pictureShown ? "no" : "a");
        }

        if (m_focusStays && !inArea(m_f->window.focusWidget()))
            return QStringLiteral("the focus left the area for %1")
                .arg(m_f->window.focusWidget() ? m_f->window.focusWidget()->objectName()
                                               : QStringLiteral("nothing"));
        // The window's own focus, which the keyboard reaches when the window is active again.
        if (const QWidget *focus = m_f->window.focusWidget();
            focus && (!focus->isEnabled() || !focus->isVisible()))
            return QStringLiteral("the focus is on %1, %2")
                .arg(focus->objectName(), focus->isEnabled() ? "hidden" : "disabled");
        return std::nullopt;
    }

    unsigned m_seed;
    std::mt19937 m_rng;
    QString m_product;
    WindowFixture *m_f = nullptr;
    int m_index = 0;
    bool m_focusStays = false;
    QStringList m_log;
};

} // namespace

class TestAreaSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomSequences();

private:
    QTemporaryDir m_dir;
};

// A Landsat 8 Level-2 product of seven small bands, each brighter than the one before with a
// gradient across it, so that recipes and indices have bands to read.
void TestAreaSoak::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStringList paths;
    for (int band = 1; band <= 7; ++band)
        paths << m_dir.filePath(
            QStringLiteral("LC08_L2SP_195025_20230601_20230607_02_T1_SR_B%1.TIF").arg(band));
    fixtures::TiffLayout layout;
    layout.width = 30;
    layout.height = 20;
    layout.format = SAMPLEFORMAT_UINT;
    QVERIFY(fixtures::writeBands(paths, layout, [](int x, int y, int file) {
        return 8000 + 1500 * file + 40 * x + 25 * y;
    }));
    // Single clicks pin once the double-click interval has passed: short here, so that the
    // soak does not wait on it.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(60);
}

void TestAreaSoak::randomSequences()
{
    const int actions = int(environmentNumber("VISTRAL_AREA_SOAK_ACTIONS", 12 * kSequenceLength));
    const unsigned first = unsigned(environmentNumber("VISTRAL_SEED", 1));
    const int sequences = std::max(1, actions / kSequenceLength);
    for (int k = 0; k < sequences; ++k) {
        const unsigned seed = first + unsigned(k);
        Soak soak(seed, seed % 2 ? QString() : m_dir.path());
        if (const auto failure = soak.run())
            QFAIL(qPrintable(*failure));
    }
}

QTEST_MAIN(TestAreaSoak)
#include "tst_areasoak.moc"
