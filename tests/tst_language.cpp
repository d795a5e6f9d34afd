// The program's languages: which one the environment picks, the window in
// each, as a student sees and hears it, and a scene reader's refusal as the
// teacher reads it, with its count in the language's plural forms.
#include "SceneFixtures.h"
#include "compositionsupport.h"

#include "areas/composition/CompositeKey.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/IndexLegend.h"
#include "areas/composition/LargeView.h"
#include "areas/composition/OpenSceneDialog.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SceneTexts.h"
#include "controls/PassingNotice.h"
#include "controls/PictureBox.h"
#include "scene/Scene.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <map>

namespace
{

// The numbers a legend's span writes, in order: "−0,2 a 0" and "-0.2 to 0" alike.
QList<double> numbersIn(const QString &span)
{
    // One match per number: an optional minus sign, written either as U+2212 or as a hyphen, then
    // digits, then an optional decimal part after a point or a comma. Matches come left to right,
    // so "−0,2 a 0" gives "−0,2" and then "0".
    static const QRegularExpression number(QStringLiteral("[−-]?\\d+(?:[.,]\\d+)?"));
    QList<double> read;
    for (auto it = number.globalMatch(span); it.hasNext();) {
        QString text = it.next().captured();
        read << text.replace(u'−', u'-').replace(u',', u'.').toDouble();
    }
    return read;
}

// What a state's window says: every caption, button text, accessible name and
// description, the title, and in the composition the probe's texts.
using Texts = std::map<QString, QString>;

// One scripted situation of the window. name becomes the prefix of every key it yields, so the
// names in kStates must differ for their keys to stay apart.
struct State {
    const char *name;
    // Each 0–255 component becomes, through unitFor, one value queued for the window's
    // FixedRandom, in this order. An empty list queues nothing.
    QList<int> draw; // the game's colour
    // Object names of buttons in the window, clicked one after another. Each must name a
    // QAbstractButton child.
    QStringList clicks;
};

// Enough states to show every text the handlers write.
const QList<State> kStates{
    {"start", {}, {}},
    {"red and its complement", {}, {"Boton_Rojo", "Bot_complem"}},
    {"green and its complement", {}, {"Boton_Verde", "Bot_complem"}},
    {"blue and its complement", {}, {"Boton_Azul", "Bot_complem"}},
    {"mixer", {}, {"Opt_Bot_1"}},
    {"game, right", {200, 100, 50}, {"Opt_Bot_2", "Bot_Ap_Col", "BotColJuegRoj"}},
    {"game, wrong, widest numbers", {255, 255, 254}, {"Opt_Bot_2", "Bot_Ap_Col", "BotColJuegVer"}},
    {"composite 543", {}, {"Opt_Bot_3", "OptBaRoj_2", "OptBaVer_1", "OptBaAzu_0", "BotCompSim"}},
};

// Moves the pointer onto the middle of a picture, as the windowing system reports it.
QString probeAt(ColoresRgb &window, const QString &pictureName)
{
    // qWaitFor keeps processing events until the picture reports it is decoded, or until its
    // default timeout of five seconds runs out.
    auto *picture = window.findChild<PictureBox *>(pictureName);
    // A picture that never decodes still yields an entry. Its placeholder then differs from the
    // expected sentence and shows up in the failure message.
    if (!QTest::qWaitFor([&] { return picture->isDecoded(); }))
        return QStringLiteral("(not drawn)");
    // The centre in the picture's own coordinates. pointAt delivers the move, and tipText then
    // reads the tip the window shows for it.
    composing::pointAt(picture, picture->rect().center());
    return composing::tipText(window);
}

// Runs a state in a new window; collects its texts and any clipped caption.
Texts textsOf(const State &state, QStringList *clipped)
{
    // Declared before the window, so it is destroyed after it. The FixedRandom holds this deque's
    // address for the window's whole life.
    std::deque<float> draws;
    for (int component : state.draw)
        draws.push_back(unitFor(component));
    ColoresRgb window(std::make_unique<FixedRandom>(&draws));
    window.show();
    // This helper returns a value, and QVERIFY only works in functions returning void. A window
    // that never shows therefore aborts the whole run.
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not shown");
    // Clicks run in the listed order. For example, "game, right" opens the game, applies the
    // colour drawn from 200, 100, 50 and then answers red.
    for (const QString &name : state.clicks)
        window.findChild<QAbstractButton *>(name)->click();

    // Keys look like "game, right / Lbl_Mens_Jueg.caption". The state's name keeps one state's
    // keys apart from another's in the merged map.
    const QString prefix = QLatin1String(state.name) + QStringLiteral(" / ");
    Texts texts;
    texts[prefix + "title"] = window.windowTitle();
    // findChildren searches recursively, so nested controls are read too, not only the window's
    // direct children.
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const QString key = prefix + control->objectName();
        // A caption label gives its caption and a button gives its text. Every widget, whichever
        // kind it is, also gives the two accessible strings below.
        if (auto *label = qobject_cast<CaptionLabel *>(control))
            texts[key + ".caption"] = label->caption();
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            texts[key + ".text"] = button->text();
        // Written even when empty, so every language produces the same set of keys. window()
        // relies on this when it compares sizes with m_spanish.
        texts[key + ".accessibleName"] = control->accessibleName();
        texts[key + ".accessibleDescription"] = control->accessibleDescription();
    }
    // Drawn the same, pixel for pixel, where the texts are the same.
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    // A SHA-1 of the raw pixel bytes, written in hex. Two languages whose hashes match drew the
    // window identically.
    texts[prefix + "pixels"] = QString::fromLatin1(
        QCryptographicHash::hash(QByteArrayView(shot.constBits(), shot.sizeInBytes()),
                                 QCryptographicHash::Sha1)
            .toHex());
    // Only states that show composite 543 get probe entries, so these keys exist just under
    // "composite 543".
    if (window.findChild<QWidget *>("Img543")->isVisible()) {
        texts[prefix + "probe on Img543"] = probeAt(window, "Img543");
        texts[prefix + "probe on Image4"] = probeAt(window, "Image4");
    }
    // clippedCaptions lists captions that the window cuts short. Each is prefixed with the state
    // so the failure message says where it happened.
    for (const QString &caption : clippedCaptions(window))
        *clipped << prefix + caption;
    return texts;
}

// Each state runs in a window of its own, so clicks from one state never carry into the next.
Texts textsOfEveryState(QStringList *clipped)
{
    Texts all;
    for (const State &state : kStates)
        all.merge(textsOf(state, clipped));
    return all;
}

// Names the keys as Qt's own Spanish catalogue does ("Control+O"), which
// this machine may not have installed.
class QtSpanishKeyNames : public QTranslator
{
public:
    // A QTranslator loaded from no file reports itself empty. This one answers from code, so it
    // reports that it has entries.
    bool isEmpty() const override { return false; }
    // An empty result lets Qt go on to other translators or to the source text. Only "Ctrl" and
    // "Shift" under the QShortcut context get an answer.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QShortcut") != 0)
            return {};
        if (qstrcmp(sourceText, "Ctrl") == 0)
            return QStringLiteral("Control");
        if (qstrcmp(sourceText, "Shift") == 0)
            return QStringLiteral("Mayúsculas");
        return {};
    }
};

// Words in a text: letters only, so "RGB = 1, 2, 3" is the one word "RGB".
QStringList wordsOf(const QString &text)
{
    // \p{L} matches any Unicode letter. Digits, spaces and punctuation split words, so
    // "Composición 543" gives the single word "Composición".
    QStringList words;
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    for (auto it = word.globalMatch(text); it.hasNext();)
        words << it.next().captured();
    return words;
}

// Where the program shows a text a teacher's review corrected.
enum class Seen {
    Key,               // what composite 543's picture reads out, its key with it
    NdviLegend,        // what the NDVI picture of a reflectance scene reads out, its legend
    NdwiLegend,        // the same of NDWI
    Menu,              // every entry of the composition area's menu, on the built-in scene
    MenuWhileReading,  // the same while a scene's other bands are still being read
    MenuWithoutSensor, // the same on a scene whose sensor no name told
    RedEdgeCaption,    // a box's caption holding Sentinel-2's band 5
    LargeView,         // what the large view reads out
    Probe,             // the probe's tip over a band whose product gives reflectance
};

// A scene of 8 × 8 pixels whose bands all hold 9120, the bands by number and role.
std::shared_ptr<const Scene> madeScene(Sensor sensor,
                                       const QList<std::pair<QString, BandRole>> &bands,
                                       const Reflectance &reflectance = {})
{
    // Every scene built here gets the same fixed name, whatever its sensor or bands.
    auto scene = std::make_shared<Scene>();
    scene->name = QStringLiteral("LC08_L2SP_214066_20230815_20230822_02_T1");
    scene->sensor = sensor;
    for (const auto &[number, role] : bands) {
        SceneBand band;
        // The display image is a flat mid-grey, 128 in every pixel. The measured values are kept
        // separately in values.
        band.image = QImage(8, 8, QImage::Format_Grayscale8);
        band.image.fill(128);
        band.values = BandValues(BandValues::Type::UInt16, 8, 8);
        // The buffer is read as 8 × 8 UInt16 values, contiguous, so exactly 64 of them are filled
        // with 9120.
        auto *values = reinterpret_cast<quint16 *>(band.values.data());
        std::fill(values, values + 64, quint16(9120));
        band.number = number;
        band.role = role;
        band.reflectance = reflectance;
        // Bands go in the order given, so a band's position in the list is its index in the scene.
        scene->bands.push_back(band);
    }
    return scene;
}

// Every entry of the composition area's menu and its submenus, one a line.
QString menuText(WindowFixture &f)
{
    QStringList texts;
    // Depth first: a submenu's entries follow right after the entry that opens it. Separators add
    // their text, usually empty, as a blank line.
    std::function<void(const QMenu *)> collect = [&](const QMenu *menu) {
        for (const QAction *action : menu->actions()) {
            texts << action->text();
            if (action->menu())
                collect(action->menu());
        }
    };
    collect(composing::areaMenu(f));
    // Closes the menu that areaMenu opened, so the next call starts with no popup open.
    composing::closeMenus();
    return texts.join(u'\n');
}

// The text the composition area shows where `seen` says.
QString seenText(WindowFixture &f, Seen seen)
{
    // Every case needs the composition area, so it is opened before anything else.
    f.click("Opt_Bot_3");
    // composition() returns a const reference, but the test has to call showScene, setBandsComing
    // and putBand on it.
    auto &area = const_cast<CompositionArea &>(f.window.composition());
    const BandRole red = BandRole::Red, nir = BandRole::NearInfrared,
                   swir = BandRole::ShortWaveInfrared;
    switch (seen) {
    case Seen::Key:
        return composing::showComposite(f, 543)->accessibleDescription();
    case Seen::NdviLegend:
    case Seen::NdwiLegend:
        // Of reflectance, whose legends name the classes.
        area.showScene(madeScene(Sensor::Oli,
                                 {{"4", red}, {"5", nir}, {"6", swir}, {"3", BandRole::None}},
                                 landsatSurfaceReflectance()));
        // chooseIndex returning false means the index was not offered. The placeholder then fails
        // the caller's contains() check with readable text.
        if (!f.window.sceneMenu().chooseIndex(seen == Seen::NdviLegend ? IndexKind::Ndvi
                                                                       : IndexKind::Ndwi))
            return QStringLiteral("(no index shown)");
        return area.shown().indexBox()->accessibleDescription();
    case Seen::Menu:
        return menuText(f);
    case Seen::MenuWhileReading:
        // Bands 4, 5 and 6 are present, and bands 3 and 2 are marked as still coming. A recipe
        // needing them should say they are being read.
        area.showScene(madeScene(Sensor::Oli, {{"4", red}, {"5", nir}, {"6", swir}}));
        area.setBandsComing({"3", "2"});
        return menuText(f);
    case Seen::MenuWithoutSensor:
        // No band has a role, so recipes that need red or near infrared report those bands as
        // missing.
        area.showScene(
            madeScene(Sensor::Unknown,
                      {{"1", BandRole::None}, {"2", BandRole::None}, {"3", BandRole::None}}));
        return menuText(f);
    case Seen::RedEdgeCaption:
        area.showScene(madeScene(Sensor::Sentinel2,
                                 {{"4", red}, {"8", nir}, {"11", swir}, {"5", BandRole::None}}));
        // The caption expected from LblGC_3 names band 5, the fourth band listed above.
        area.putBand(0, 3);
        return f.get<CaptionLabel>("LblGC_3")->caption();
    case Seen::LargeView: {
        f.window.sceneMenu().largeViewAction()->trigger();
        auto *view = f.window.findChild<LargeView *>();
        if (!view)
            return QStringLiteral("(no large view)");
        const QString text = view->accessibleDescription();
        // Closed after reading, so the view does not stay open over later checks on the same
        // fixture.
        view->close();
        return text;
    }
    case Seen::Probe:
        area.showScene(madeScene(Sensor::Oli, {{"4", red}, {"5", nir}, {"6", swir}},
                                 landsatSurfaceReflectance()));
        return probeAt(f.window, "Image3");
    }
    // Reached only for a value outside the enum. It also keeps the function from ending without a
    // return.
    return {};
}

} // namespace

// QTest::addColumn<Seen> and QFETCH store data in QVariant, which needs the type registered this
// way.
Q_DECLARE_METATYPE(Seen)
Q_DECLARE_METATYPE(IndexKind)

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase first, then each test in declaration order. Before each test it
    // runs that test's _data function to build its rows.
    void initTestCase();
    void choice_data();
    void choice();
    void window_data();
    void window();
    void bandTerms_data();
    void bandTerms();
    void decimals_data();
    void decimals();
    void shortcutNames_data();
    void shortcutNames();
    void readerMessage_data();
    void readerMessage();
    void ndwiLegend_data();
    void ndwiLegend();
    void legendClasses_data();
    void legendClasses();
    void largeViewTerms_data();
    void largeViewTerms();
    void reviewedTerms_data();
    void reviewedTerms();
    void bandCount_data();
    void bandCount();
    void openedSceneTexts_data();
    void openedSceneTexts();

private:
    // Filled once in initTestCase and read by window() as the reference for every other language.
    Texts m_spanish; // the window under C, as the program has always spoken
};

void TestLanguage::initTestCase()
{
    // LC_ALL=C selects no translation, so the texts gathered next are Spanish ones.
    setLocaleEnvironment({"LC_ALL=C"});
    // An empty result means no catalogue was installed, which is Spanish.
    QCOMPARE(installProgramLanguage(*qApp), QString());
    QStringList clipped;
    m_spanish = textsOfEveryState(&clipped);
    // Fails listing every clipped caption at once, each with its state.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));
}

// The rows encode the choice rules. LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE, a colon
// list whose first known entry wins, beats all three unless the locale is C or POSIX. Unknown
// languages give Spanish.
void TestLanguage::choice_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("chosen"); // empty: Spanish

    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "";
    QTest::newRow("Spanish") << ""
                             << ""
                             << "es_ES.UTF-8"
                             << ""
                             << "";
    QTest::newRow("Valencian") << ""
                               << ""
                               << "ca_ES.UTF-8@valencia"
                               << ""
                               << "ca@valencia";
    // The codeset is optional: only the language and the @valencia modifier decide.
    QTest::newRow("Valencian, no codeset") << ""
                                           << ""
                                           << "ca_ES@valencia"
                                           << ""
                                           << "ca@valencia";
    QTest::newRow("Catalan") << ""
                             << ""
                             << "ca_ES.UTF-8"
                             << ""
                             << "ca";
    // The territory does not matter for Catalan: Andorra gives the same "ca" as Spain.
    QTest::newRow("Catalan of Andorra") << ""
                                        << ""
                                        << "ca_AD.UTF-8"
                                        << ""
                                        << "ca";
    QTest::newRow("Brazilian Portuguese") << ""
                                          << ""
                                          << "pt_BR.UTF-8"
                                          << ""
                                          << "pt_BR";
    // Portuguese is only offered as pt_BR, so Portugal's locale falls back to Spanish.
    QTest::newRow("European Portuguese: none") << ""
                                               << ""
                                               << "pt_PT.UTF-8"
                                               << ""
                                               << "";
    QTest::newRow("British English") << ""
                                     << ""
                                     << "en_GB.UTF-8"
                                     << ""
                                     << "en";
    QTest::newRow("French: none") << ""
                                  << ""
                                  << "fr_FR.UTF-8"
                                  << ""
                                  << "";
    QTest::newRow("C") << ""
                       << ""
                       << "C"
                       << ""
                       << "";
    QTest::newRow("POSIX ignores LANGUAGE") << ""
                                            << ""
                                            << "POSIX"
                                            << "en"
                                            << "";
    // C.UTF-8 counts as C. Set in LC_ALL, it overrides both LANG's English and LANGUAGE's Catalan.
    QTest::newRow("C.UTF-8 in LC_ALL ignores LANGUAGE and LANG") << "C.UTF-8"
                                                                 << ""
                                                                 << "en_US.UTF-8"
                                                                 << "ca"
                                                                 << "";
    QTest::newRow("LC_ALL before LANG") << "ca_ES.UTF-8"
                                        << ""
                                        << "en_US.UTF-8"
                                        << ""
                                        << "ca";
    QTest::newRow("LC_ALL before LC_MESSAGES") << "en_US.UTF-8"
                                               << "pt_BR.UTF-8"
                                               << ""
                                               << ""
                                               << "en";
    QTest::newRow("LC_MESSAGES before LANG") << ""
                                             << "pt_BR.UTF-8"
                                             << "en_US.UTF-8"
                                             << ""
                                             << "pt_BR";
    QTest::newRow("LANGUAGE before the locale") << ""
                                                << ""
                                                << "en_US.UTF-8"
                                                << "ca@valencia"
                                                << "ca@valencia";
    QTest::newRow("LANGUAGE Valencian under Catalan") << ""
                                                      << ""
                                                      << "ca_ES.UTF-8"
                                                      << "ca@valencia"
                                                      << "ca@valencia";
    QTest::newRow("LANGUAGE Catalan under Valencian") << ""
                                                      << ""
                                                      << "ca_ES.UTF-8@valencia"
                                                      << "ca"
                                                      << "ca";
    // fr is skipped as unknown, and pt_BR, the next entry, is chosen before en is reached.
    QTest::newRow("LANGUAGE list, first known wins") << ""
                                                     << ""
                                                     << "es_ES.UTF-8"
                                                     << "fr:pt_BR:en"
                                                     << "pt_BR";
    // es is known and comes first, so Spanish wins over the en that follows.
    QTest::newRow("LANGUAGE list, Spanish first") << ""
                                                  << ""
                                                  << "en_US.UTF-8"
                                                  << "fr:es:en"
                                                  << "";
    // Even though LANG names English, a LANGUAGE list with nothing known gives Spanish, not the
    // locale's language.
    QTest::newRow("LANGUAGE with none known: no fallback to the locale") << ""
                                                                         << ""
                                                                         << "en_US.UTF-8"
                                                                         << "fr"
                                                                         << "";
    // Plain "pt" is not read as Brazilian, even with a pt_BR locale beneath it.
    QTest::newRow("LANGUAGE plain pt is not Brazilian") << ""
                                                        << ""
                                                        << "pt_BR.UTF-8"
                                                        << "pt"
                                                        << "";
    // Here LC_ALL, LC_MESSAGES and LANGUAGE are all empty strings. LANG alone decides.
    QTest::newRow("empty values count as unset") << ""
                                                 << ""
                                                 << "en_US.UTF-8"
                                                 << ""
                                                 << "en";
}

void TestLanguage::choice()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, chosen);
    // Unlike the other tests, the four values are passed in directly rather than set in the
    // environment. The order is LC_ALL, LC_MESSAGES, LANG, LANGUAGE.
    QCOMPARE(chooseLanguage({lcAll, lcMessages, lang, language}), chosen);
}

void TestLanguage::window_data()
{
    // Each entry is one VAR=value assignment handed to setLocaleEnvironment.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language"); // empty: Spanish
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("rightVerdict"); // for 200, 100, 50
    QTest::addColumn<QString>("vegetation");   // on composite 543
    // The probe's last line at its centre, a green pixel.
    QTest::addColumn<QString>("probeSentence");
    QTest::addColumn<QString>("compositeName");
    // Words a translation writes the same as Spanish does. window() accepts these in texts that
    // did not change.
    QTest::addColumn<QStringList>("sharedWords"); // words it writes as Spanish does

    const QStringList spanishWords; // unused: Spanish must equal itself
    QTest::newRow("es")
        << QStringList{"LANG=es_ES.UTF-8"} << ""
        << "Vistral - Introducción a las composiciones en color en Teledetección"
        << "Has acertado. El color es RGB = 200, 100, 50"
        << "La vegetación, brillante en la banda 4, aparece verde."
        << "La vegetación, brillante en la banda 4, enciende el cañón verde; este píxel se ve "
           "verde."
        << "Composición 543" << spanishWords;
    // LC_ALL=C.UTF-8 overrides LANG and the whole LANGUAGE list, so every column expects Spanish.
    QTest::newRow("C, whatever LANGUAGE says")
        << QStringList{"LC_ALL=C.UTF-8", "LANG=en_US.UTF-8", "LANGUAGE=ca@valencia:en"} << ""
        << "Vistral - Introducción a las composiciones en color en Teledetección"
        << "Has acertado. El color es RGB = 200, 100, 50"
        << "La vegetación, brillante en la banda 4, aparece verde."
        << "La vegetación, brillante en la banda 4, enciende el cañón verde; este píxel se ve "
           "verde."
        << "Composición 543" << spanishWords;
    // Valencian keeps "roja", which Catalan renders differently, so the two lists differ by that
    // word.
    const QStringList valencianWords{"Banda", "roja", "SWIR", "Cian", "Magenta"};
    QTest::newRow("ca@valencia")
        << QStringList{"LANG=ca_ES.UTF-8@valencia"} << "ca@valencia"
        << "Vistral - Introducció a les composicions en color en teledetecció"
        << "Has encertat. El color és RGB = 200, 100, 50"
        << "La vegetació, brillant en la banda 4, apareix verda."
        << "La vegetació, brillant en la banda 4, encén el canó verd; este píxel es veu verd."
        << "Composició 543" << valencianWords;
    QTest::newRow("ca@valencia from LANGUAGE")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=ca@valencia"} << "ca@valencia"
        << "Vistral - Introducció a les composicions en color en teledetecció"
        << "Has encertat. El color és RGB = 200, 100, 50"
        << "La vegetació, brillant en la banda 4, apareix verda."
        << "La vegetació, brillant en la banda 4, encén el canó verd; este píxel es veu verd."
        << "Composició 543" << valencianWords;
    QTest::newRow("ca") << QStringList{"LANG=ca_ES.UTF-8"} << "ca"
                        << "Vistral - Introducció a les composicions en color en teledetecció"
                        << "Has encertat. El color és RGB = 200, 100, 50"
                        << "La vegetació, brillant a la banda 4, apareix verda."
                        << "La vegetació, brillant a la banda 4, encén el canó verd; aquest píxel "
                           "es veu verd."
                        << "Composició 543" << QStringList{"Banda", "SWIR", "Cian", "Magenta"};
    QTest::newRow("pt_BR")
        << QStringList{"LANG=pt_BR.UTF-8"} << "pt_BR"
        << "Vistral - Introdução às composições coloridas em sensoriamento remoto"
        << "Você acertou. A cor é RGB = 200, 100, 50"
        << "A vegetação, brilhante na banda 4, aparece verde."
        << "A vegetação, brilhante na banda 4, acende o canal verde; este pixel aparece verde."
        << "Composição 543" << QStringList{"Verde", "Azul", "Magenta", "Banda", "SWIR"};
    QTest::newRow("en") << QStringList{"LANG=en_US.UTF-8"} << "en"
                        << "Vistral - Introduction to colour composites in remote sensing"
                        << "Correct! The colour is RGB = 200, 100, 50"
                        << "Vegetation, bright in band 4, shows up green."
                        << "Vegetation, bright in band 4, lights the green gun; this pixel looks "
                           "green."
                        << "Composite 543" << QStringList{"Magenta"};
}

void TestLanguage::window()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, rightVerdict);
    QFETCH(QString, vegetation);
    QFETCH(QString, probeSentence);
    QFETCH(QString, compositeName);
    QFETCH(QStringList, sharedWords);

    setLocaleEnvironment(environment);
    // installProgramLanguage returns the language it installed, which must be the row's
    // expectation.
    QCOMPARE(installProgramLanguage(*qApp), language);
    QStringList clipped;
    const Texts texts = textsOfEveryState(&clipped);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("; ")));

    QCOMPARE(texts.at("start / title"), title);
    // The verdict caption starts with a CR LF pair before the sentence.
    QCOMPARE(texts.at("game, right / Lbl_Mens_Jueg.caption"), "\r\n" + rightVerdict);
    const QString probe = texts.at("composite 543 / probe on Img543");
    // The expected sentence must be the tip's final line, after a line break.
    QVERIFY2(probe.endsWith('\n' + probeSentence), qPrintable(probe));
    QCOMPARE(texts.at("composite 543 / Img543.accessibleName"), compositeName);
    // The vegetation sentence, then the key of the recipe that names 5-4-3.
    const QString description = texts.at("composite 543 / Img543.accessibleDescription");
    // The trailing space requires more text after the sentence, namely the key that follows it.
    QVERIFY2(description.contains(vegetation + ' '), qPrintable(description));

    // Every language must yield the same keys as Spanish. That holds only while no translation
    // adds or removes a widget.
    QCOMPARE(texts.size(), m_spanish.size());
    // For Spanish every text must match m_spanish exactly, pixel hashes included, whichever
    // variables chose it.
    if (language.isEmpty()) {
        for (const auto &[key, text] : texts)
            QVERIFY2(text == m_spanish.at(key), qPrintable(key + ": " + text));
        return;
    }
    // A text the same as in Spanish must read the same in this language too.
    const QStringList sameEverywhere{"RGB", "R", "G", "B", "Vistral"};
    // For a translation, a text left identical to Spanish may only hold words from the two lists.
    // An unchanged empty name has no words and passes.
    for (const auto &[key, text] : texts) {
        if (text != m_spanish.at(key))
            continue;
        for (const QString &word : wordsOf(text))
            QVERIFY2(sameEverywhere.contains(word) || sharedWords.contains(word),
                     qPrintable(QStringLiteral("left in Spanish: %1: %2").arg(key, text)));
    }
}

void TestLanguage::bandTerms_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("captions");      // bands 3, 4 and 5 in the window
    QTest::addColumn<QStringList>("abbreviations"); // near and short-wave infrared
    QTest::addColumn<QString>("none");              // the game's "Ninguno"

    QTest::newRow("es") << QStringList{"LANG=es_ES.UTF-8"}
                        << QStringList{"Banda 3 (roja)", "Banda 4 (IRC)", "Banda 5 (SWIR)"}
                        << QStringList{"IRC", "SWIR"} << "Ninguno";
    QTest::newRow("ca@valencia") << QStringList{"LANG=ca_ES.UTF-8@valencia"}
                                 << QStringList{"Banda 3 (roja)", "Banda 4 (NIR)", "Banda 5 (SWIR)"}
                                 << QStringList{"NIR", "SWIR"} << "Cap";
    QTest::newRow("ca") << QStringList{"LANG=ca_ES.UTF-8"}
                        << QStringList{"Banda 3 (vermella)", "Banda 4 (NIR)", "Banda 5 (SWIR)"}
                        << QStringList{"NIR", "SWIR"} << "Cap";
    // "Nenhuma" agrees with "a cor básica dominante".
    QTest::newRow("pt_BR") << QStringList{"LANG=pt_BR.UTF-8"}
                           << QStringList{"Banda 3 (verm.)", "Banda 4 (IVP)", "Banda 5 (SWIR)"}
                           << QStringList{"IVP", "SWIR"} << "Nenhuma";
    QTest::newRow("en") << QStringList{"LANG=en_US.UTF-8"}
                        << QStringList{"Band 3 (red)", "Band 4 (NIR)", "Band 5 (SWIR)"}
                        << QStringList{"NIR", "SWIR"} << "None";
}

// The band terms as the window, an opened scene's captions and the open-scene
// dialog's rows write them: the abbreviations in capitals, whole, and none of
// the terms the translations gave up.
void TestLanguage::bandTerms()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, abbreviations);
    QFETCH(QString, none);
    setLocaleEnvironment(environment);
    installProgramLanguage(*qApp);

    // Terms that may appear nowhere: not in the window's captions and not in the dialog's names.
    const QStringList givenUp{"IRP", "IVM", "(V)"};
    // Abbreviations written in lower case inside parentheses. They must stay in capitals.
    const QStringList lowered{"(irc)", "(nir)", "(ivp)", "(swir)", "(irp)", "(ivm)"};
    auto check = [&](const QString &text) {
        for (const QString &term : givenUp + lowered)
            QVERIFY2(!text.contains(term), qPrintable(text));
    };

    // Nothing is drawn, and the window is never shown: captions and names are read straight from
    // the widgets.
    std::deque<float> draws;
    ColoresRgb window(std::make_unique<FixedRandom>(&draws));
    const QStringList labels{"LblGC_3", "LblGC_4", "LblGC_5"};
    // An opened scene whose three roles hold bands 4, 5 and 6, one higher than the window's 3, 4
    // and 5.
    const BandCaptions opened = sceneCaptions({"4", "5", "6"});
    for (int band = 0; band < 3; ++band) {
        QCOMPARE(window.findChild<CaptionLabel *>(labels[band])->caption(), captions[band]);
        // A scene's own band numbers in the same words: "Banda 5 (IRC)".
        QCOMPARE(
            opened[band],
            QString(captions[band]).replace(QString::number(band + 3), QString::number(band + 4)));
    }
    // The game's "none" answer is checked on its button here.
    QCOMPARE(window.findChild<QAbstractButton *>("BotColJuegNin")->text(), none);

    OpenSceneDialog dialog;
    for (int role = 0; role < 3; ++role) {
        // Rows are found by object names path0 to path2, choose0 to choose2, and so on, where the
        // number is the role.
        auto *path = dialog.findChild<QLineEdit *>(QStringLiteral("path%1").arg(role));
        QString rowName;
        // A row's name is the text of the label whose buddy is that row's path field. If two
        // labels share the buddy, the last one found wins.
        for (auto *label : dialog.findChildren<QLabel *>()) {
            if (label->buddy() == path)
                rowName = label->text();
        }
        const QStringList names{
            rowName,
            dialog.findChild<QWidget *>(QStringLiteral("choose%1").arg(role))->accessibleName(),
            dialog.findChild<QWidget *>(QStringLiteral("sample%1").arg(role))->accessibleName(),
            dialog.findChild<QWidget *>(QStringLiteral("number%1").arg(role))->accessibleName()};
        for (const QString &name : names) {
            // An empty name names the role so the failing row can be found.
            QVERIFY2(!name.isEmpty(), qPrintable(QStringLiteral("role %1").arg(role)));
            check(name);
            // Role 0 has no abbreviation to check. Roles 1 and 2 must carry abbreviations[0] and
            // abbreviations[1], near and short-wave infrared, in parentheses.
            if (role > 0)
                QVERIFY2(name.contains('(' + abbreviations[role - 1] + ')'), qPrintable(name));
        }
    }
    for (const QString &caption : captions)
        check(caption);
}

void TestLanguage::decimals_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("reflectance"); // 0.1118
    QTest::addColumn<QString>("radiance");    // 1234.4: no grouping

    // C selects Spanish, so the decimal comma comes with it.
    QTest::newRow("C speaks Spanish") << QStringList{"LANG=C"} << "0,1118"
                                      << "1234";
    QTest::newRow("es") << QStringList{"LANG=es_ES.UTF-8"} << "0,1118"
                        << "1234";
    // Decimals follow the chosen language, not LANG: LANGUAGE=es gives a comma under an English
    // locale.
    QTest::newRow("Spanish from LANGUAGE under an English locale")
        << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=es"} << "0,1118"
        << "1234";
    QTest::newRow("ca@valencia") << QStringList{"LANG=ca_ES.UTF-8@valencia"} << "0,1118"
                                 << "1234";
    QTest::newRow("ca") << QStringList{"LANG=ca_ES.UTF-8"} << "0,1118"
                        << "1234";
    QTest::newRow("pt_BR") << QStringList{"LANG=pt_BR.UTF-8"} << "0,1118"
                           << "1234";
    QTest::newRow("en") << QStringList{"LANG=en_US.UTF-8"} << "0.1118"
                        << "1234";
    // The reverse case: LANGUAGE=en gives a point under a Spanish locale.
    QTest::newRow("English from LANGUAGE under a Spanish locale")
        << QStringList{"LANG=es_ES.UTF-8", "LANGUAGE=en"} << "0.1118"
        << "1234";
}

// The probe's values of a scene's own bands are written as the window's
// language writes decimals, whatever the C library's locale; whole values
// and integer bands stay plain digits.
void TestLanguage::decimals()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, reflectance);
    QFETCH(QString, radiance);
    setLocaleEnvironment(environment);
    installProgramLanguage(*qApp);

    // The second argument is false for the reflectance and radiance cases and true for the integer
    // band below.
    QCOMPARE(probeValueText(0.1118, false), reflectance);
    QCOMPARE(probeValueText(1234.4, false), radiance);
    // A whole value comes out as plain digits with either flag, with no separator and no decimal
    // part.
    QCOMPARE(probeValueText(13048.0, true), QStringLiteral("13048"));
    QCOMPARE(probeValueText(13048.0, false), QStringLiteral("13048"));
}

void TestLanguage::shortcutNames_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("documents"); // in the language, naming shortcuts

    // Paths are relative to VISTRAL_SOURCE_DIR. Rows with no documents check only the menu's
    // shortcuts.
    QTest::newRow("es") << "es_ES.UTF-8"
                        << QStringList{"docs/guia-docente.md", "packaging/vistral.es.1.in"};
    QTest::newRow("en") << "en_US.UTF-8" << QStringList{"README.md", "packaging/vistral.1.in"};
    QTest::newRow("ca@valencia") << "ca_ES.UTF-8@valencia" << QStringList{};
    QTest::newRow("ca") << "ca_ES.UTF-8" << QStringList{};
    QTest::newRow("pt_BR") << "pt_BR.UTF-8" << QStringList{};
}

// The composition menu's shortcuts read as the documents in the same
// language write them ("Ctrl+O"), even where Qt's own catalogue, installed
// or not, calls the key "Control".
void TestLanguage::shortcutNames()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, documents);
    // Installed before the program's language. If shortcut names came from Qt's catalogue,
    // "Control+O" would appear and the comparison would fail.
    QtSpanishKeyNames qtCatalogue;
    qApp->installTranslator(&qtCatalogue);
    setLocaleEnvironment({"LANG=" + lang});
    installProgramLanguage(*qApp);

    std::deque<float> draws;
    ColoresRgb window(std::make_unique<FixedRandom>(&draws));
    const SceneMenu &opening = window.sceneMenu();
    QStringList shown;
    // NativeText is the form a user sees in the menu, so it is the form documents must match.
    for (const QAction *action : {opening.openAction(), opening.saveAction(), opening.copyAction()})
        shown << action->shortcut().toString(QKeySequence::NativeText);
    // Removed before any check that can return early, so later tests never translate through it.
    qApp->removeTranslator(&qtCatalogue);
    QCOMPARE(shown, (QStringList{"Ctrl+O", "Ctrl+S", "Ctrl+C"}));

    // Every time a document names one of these shortcuts, it writes it so.
    static const QRegularExpression named(QStringLiteral("(\\p{L}+)\\+([OSC])\\b"));
    for (const QString &document : documents) {
        QFile file(QStringLiteral(VISTRAL_SOURCE_DIR "/") + document);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(document));
        const QString text = QString::fromUtf8(file.readAll());
        int found = 0;
        // ++found runs after each match's body, so it counts the matches.
        for (auto it = named.globalMatch(text); it.hasNext(); ++found) {
            const QString written = it.next().captured();
            QVERIFY2(shown.contains(written), qPrintable(document + ": " + written));
        }
        // A document that names none of the shortcuts fails, so an empty match loop cannot pass
        // unnoticed.
        QVERIFY2(found > 0, qPrintable(document));
    }
}

void TestLanguage::readerMessage_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("message"); // %1: the file's name

    // %1 takes the file name. The quote marks around it change with the language.
    QTest::newRow("es") << QStringList{"LANG=es_ES.UTF-8"}
                        << "«%1»: no es una imagen; se espera una banda en TIFF, JPEG 2000, PNG o "
                           "JPEG";
    QTest::newRow("ca@valencia")
        << QStringList{"LANG=ca_ES.UTF-8@valencia"}
        << "«%1»: no és una imatge; s'espera una banda en TIFF, JPEG 2000, PNG o JPEG";
    QTest::newRow("en") << QStringList{"LANG=en_US.UTF-8"}
                        << "‘%1’: it is not an image; a band in TIFF, JPEG 2000, PNG or JPEG is "
                           "expected";
}

// Three files named as a product's bands but holding text: the readers, in
// their own module and on the loading thread, refuse the first in the
// window's language.
void TestLanguage::readerMessage()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, message);
    setLocaleEnvironment(environment);
    installProgramLanguage(*qApp);

    // A fresh temporary directory for this row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList paths;
    // The names follow a product's band pattern for bands 4, 5 and 6, so the files are taken as
    // that product's bands.
    for (int band : {4, 5, 6}) {
        paths << dir.filePath(
            QStringLiteral("LC08_L1TP_195025_20130707_20170503_01_T1_B%1.TIF").arg(band));
        QFile file(paths.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("apuntes de clase, no una imagen\n");
    }
    std::deque<float> draws;
    ColoresRgb window(std::make_unique<FixedRandom>(&draws));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy is created before openPaths, so it catches loadEnded even if the signal comes
    // quickly.
    QSignalSpy ended(&window.sceneLoader(), &SceneLoader::loadEnded);
    window.openPaths(paths);
    // Waits up to 20 seconds for the loading thread to finish.
    QVERIFY(ended.wait(20000));
    // The first argument of loadEnded is false when the load failed.
    QCOMPARE(ended.takeFirst().at(0).toBool(), false);
    auto *box = window.findChild<QMessageBox *>();
    QVERIFY(box && box->isVisible());
    // paths[0] is band 4's file, the one whose name the message must carry.
    QCOMPARE(box->text(), message.arg(QFileInfo(paths[0]).fileName()));
}

void TestLanguage::ndwiLegend_data()
{
    QTest::addColumn<QString>("lang");
    // vegetation, built-up areas, what lies between, water
    QTest::addColumn<QStringList>("meanings");
    // Order: vegetation and soil, built-up areas, what lies between, water. This matches bounds in
    // ndwiLegend.
    QTest::newRow("es") << "es_ES.UTF-8"
                        << QStringList{"vegetación y suelo", "zonas construidas",
                                       "mezcla o transición", "agua"};
    QTest::newRow("ca@valencia") << "ca_ES.UTF-8@valencia"
                                 << QStringList{"vegetació i sòl", "zones urbanitzades",
                                                "mescla o transició", "aigua"};
    QTest::newRow("ca") << "ca_ES.UTF-8"
                        << QStringList{"vegetació i sòl", "zones urbanitzades",
                                       "barreja o transició", "aigua"};
    QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                           << QStringList{"vegetação e solo", "áreas construídas",
                                          "mistura ou transição", "água"};
    QTest::newRow("en") << "en_US.UTF-8"
                        << QStringList{"vegetation and soil", "built-up areas",
                                       "mixture or transition", "water"};
}

// NDWI's classes read as Sentinel Hub's NDWI page gives them, in every language: vegetation
// below 0, built-up areas from 0 to 0.2, water above 0.5, what the page leaves unnamed
// between, then no data.
void TestLanguage::ndwiLegend()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, meanings);
    setLocaleEnvironment({"LANG=" + lang});
    installProgramLanguage(*qApp);
    // Classes come joined by " · " in one string, with the no-data class last.
    const QString items = indexLegend({IndexKind::Ndwi, std::nullopt}, Sensor::Oli, {}).items;
    QStringList classes = items.split(QStringLiteral(" · "));
    QCOMPARE(classes.size(), 5);
    classes.removeLast(); // no data
    // The first and last classes have one bound each, "below 0" and "above 0.5". For example, "0 a
    // 0,2: zonas construidas" reads as {0, 0.2}.
    const QList<QList<double>> bounds{{0}, {0, 0.2}, {0.2, 0.5}, {0.5}};
    for (qsizetype i = 0; i < classes.size(); ++i) {
        // After the first ": " comes the class's meaning, and before it the span whose numbers are
        // compared.
        QCOMPARE(classes[i].section(QStringLiteral(": "), 1), meanings[i]);
        QCOMPARE(numbersIn(classes[i].section(QStringLiteral(": "), 0, 0)), bounds[i]);
    }
}

void TestLanguage::legendClasses_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<IndexKind>("kind");
    QTest::addColumn<QString>("noData");
    QTest::addColumn<QString>("snow"); // the note's line on snow, ice and cloud
    const struct {
        const char *name, *lang, *noData, *snow;
    } languages[] = {
        {"es", "es_ES.UTF-8", "gris: sin datos",
         "La nieve, el hielo y las nubes también pueden dar estos valores."},
        {"en", "en_US.UTF-8", "grey: no data", "Snow, ice and clouds can also give these values."},
        {"ca", "ca_ES.UTF-8", "gris: sense dades",
         "La neu, el gel i els núvols també poden donar aquests valors."},
        {"ca@valencia", "ca_ES.UTF-8@valencia", "gris: sense dades",
         "La neu, el gel i els núvols també poden donar estos valors."},
        {"pt_BR", "pt_BR.UTF-8", "cinza: sem dados",
         "Neve, gelo e nuvens também podem dar esses valores."},
    };
    // One row per language and index, named "language, index".
    for (const auto &language : languages)
        for (const SpectralIndex &index : spectralIndices())
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(language.name, index.name)))
                << language.lang << index.kind << language.noData << language.snow;
}

// Every value of an index of reflectance has one class: read from the legend as a student
// reads it, the classes run from −1 to +1 in order, each starting where the last ends, the
// first "below" its bound and the last "above" its own; and the legend says snow, ice and
// cloud take those values too.
void TestLanguage::legendClasses()
{
    QFETCH(QString, lang);
    QFETCH(IndexKind, kind);
    QFETCH(QString, noData);
    QFETCH(QString, snow);
    setLocaleEnvironment({"LANG=" + lang});
    installProgramLanguage(*qApp);
    const IndexLegend legend = indexLegend({kind, std::nullopt}, Sensor::Oli, {});
    QStringList classes = legend.items.split(QStringLiteral(" · "));
    // takeLast both checks the no-data entry and removes it, so only value classes remain.
    QCOMPARE(classes.takeLast(), noData);
    QVERIFY2(classes.size() >= 2, qPrintable(legend.items));
    // The "below" and "above" patterns translated into the active language, so each language's
    // spans can be recognised.
    const QString below = QCoreApplication::translate("IndexLegend", "menos de %1");
    const QString above = QCoreApplication::translate("IndexLegend", "más de %1");
    // Where the previous class ended. The first class must begin at the bottom of the index's
    // range, -1.
    double reached = -1;
    for (qsizetype i = 0; i < classes.size(); ++i) {
        const QString span = classes[i].section(QStringLiteral(": "), 0, 0);
        QVERIFY2(!classes[i].section(QStringLiteral(": "), 1).isEmpty(), qPrintable(classes[i]));
        const QList<double> read = numbersIn(span);
        double lower = 0, upper = 0;
        // The first class may be open below. In Spanish, "menos de 0": its last word is "0", and
        // the pattern with "0" rebuilds the span, so it covers -1 to 0.
        if (i == 0 && read.size() == 1 && span == below.arg(span.section(u' ', -1))) {
            lower = -1;
            upper = read[0];
        } else if (i == classes.size() - 1 && read.size() == 1 &&
                   span == above.arg(span.section(u' ', -1))) {
            lower = read[0];
            upper = 1;
        } else if (read.size() == 2) {
            lower = read[0];
            upper = read[1];
        } else {
            QFAIL(qPrintable(QStringLiteral("not a span: ") + classes[i]));
        }
        // qFuzzyCompare fails whenever one side is 0. Adding 2 shifts the range from -1..1 to
        // 1..3, away from zero.
        QVERIFY2(qFuzzyCompare(lower + 2, reached + 2),
                 qPrintable(QStringLiteral("%1 starts at %2, the class before ends at %3")
                                .arg(classes[i])
                                .arg(lower)
                                .arg(reached)));
        QVERIFY2(upper > lower, qPrintable(classes[i]));
        // The next class must start exactly where this one ends.
        reached = upper;
    }
    // After the last class, the covered range must reach +1.
    QVERIFY2(qFuzzyCompare(reached, 1.0), qPrintable(legend.items));
    QCOMPARE(legend.note, snow);
    // The note must close the legend's full description too.
    QVERIFY(legend.description().endsWith(snow));
}

void TestLanguage::largeViewTerms_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("entry");     // the menu entry that opens a large view
    QTest::addColumn<QString>("hold");      // the view's action that keeps its picture
    // Empty where no word is ruled out of the keys.
    QTest::addColumn<QString>("notInKeys"); // a word the recipes' keys no longer use
    // How the view's description says it is enlarged, agreeing with any picture's name.
    QTest::addColumn<QString>("enlarged");
    QTest::newRow("es") << "es_ES.UTF-8"
                        << "Ver en grande"
                        << "Congelar"
                        << "ciudad"
                        << ", en vista ampliada.";
    QTest::newRow("ca@valencia") << "ca_ES.UTF-8@valencia"
                                 << "Mostra en gran"
                                 << "Congela" << QString() << ", en vista ampliada.";
    QTest::newRow("ca") << "ca_ES.UTF-8"
                        << "Mostra en gran"
                        << "Congela" << QString() << ", en vista ampliada.";
    QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                           << "Vista ampliada"
                           << "Congelar" << QString() << ", em vista ampliada.";
    QTest::newRow("en") << "en_US.UTF-8"
                        << "Large view"
                        << "Freeze"
                        << "towns"
                        << ", enlarged.";
}

// The large view's hold is "Congelar", not the "Fijar" that pinned pixels also use, on the
// key F in every language; the English menu and keys as an English teacher writes them.
void TestLanguage::largeViewTerms()
{
    QFETCH(QString, lang);
    QFETCH(QString, entry);
    QFETCH(QString, hold);
    QFETCH(QString, notInKeys);
    QFETCH(QString, enlarged);
    setLocaleEnvironment({"LANG=" + lang});
    installProgramLanguage(*qApp);

    std::deque<float> draws;
    ColoresRgb window(std::make_unique<FixedRandom>(&draws));
    // The menu entry is checked first, then triggered to open the view.
    QCOMPARE(window.sceneMenu().largeViewAction()->text(), entry);
    window.sceneMenu().largeViewAction()->trigger();
    auto *view = window.findChild<LargeView *>();
    QVERIFY(view);
    QCOMPARE(view->holdAction()->text(), hold);
    // The hold's key is F in every row.
    QCOMPARE(view->holdAction()->shortcut(), QKeySequence(Qt::Key_F));
    QVERIFY2(view->accessibleDescription().contains(enlarged),
             qPrintable(view->accessibleDescription()));
    view->close();
    // Olinda's keys and an opened scene's.
    for (const BandRecipe &recipe : allBandRecipes()) {
        // An empty scene name gives the built-in scene's keys. The name given second gives an
        // opened Landsat scene's.
        for (const QString &scene : {QString(), QStringLiteral("LC08_L2SP_203031")}) {
            const CompositeKey key = compositeKey(recipe, Sensor::Oli, scene);
            QVERIFY2(notInKeys.isEmpty() || !key.items.contains(notInKeys), qPrintable(key.items));
        }
    }
}

void TestLanguage::reviewedTerms_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<Seen>("seen");
    QTest::addColumn<QString>("shown");
    // Empty means only presence is checked.
    QTest::addColumn<QString>("replaced"); // what it said before; empty where nothing to rule out

    // Catalan and Valencian: "de" before a name would have to elide as the
    // name starts ("de l'NDVI", "d'Anàlisi"): the name goes in parentheses.
    // Land covers as the Catalan land-cover map (MCSC, CREAF) names them.
    for (const char *lang : {"ca_ES.UTF-8", "ca_ES.UTF-8@valencia"}) {
        // Prefixes each row name with its variant, so the names stay unique across both passes of
        // the loop.
        const QString language = QString::fromLatin1(lang).endsWith("@valencia")
                                     ? QStringLiteral("ca@valencia, ")
                                     : QStringLiteral("ca, ");
        QTest::newRow(qPrintable(language + "key without elision"))
            << lang << Seen::Key << "Clau de colors (Anàlisi de la vegetació (5-4-3)): "
            << "Clau de colors de";
        QTest::newRow(qPrintable(language + "legend without elision"))
            << lang << Seen::NdviLegend << "Llegenda (NDVI = "
            << "Llegenda de";
        QTest::newRow(qPrintable(language + "shrubland and grassland"))
            << lang << Seen::NdviLegend << "0,2 a 0,5: matollars i prats"
            << "matoll i pastura";
        QTest::newRow(qPrintable(language + "urban areas in the keys"))
            << lang << Seen::Key << "zones urbanitzades: rosa"
            << "ciutat";
        QTest::newRow(qPrintable(language + "urban areas in NDWI's legend"))
            << lang << Seen::NdwiLegend << "0 a 0,2: zones urbanitzades"
            << "edificades";
    }
    // "vora v." read as "verd"; "vora verm." does not fit the box's caption, "v. verm." does.
    QTest::newRow("ca, red edge") << "ca_ES.UTF-8" << Seen::RedEdgeCaption << "Banda 5 (v. verm.)"
                                  << "vora v.";
    // The Valencian cartographic institute's name, which pairs with "Fals color urbà".
    QTest::newRow("ca@valencia, colour infrared")
        << "ca_ES.UTF-8@valencia" << Seen::Menu << "Fals color infraroig (4-3-2)"
        << "Infraroig color";

    // Brazilian Portuguese: one spelling, as INPE's material writes it.
    QTest::newRow("pt_BR, reflectance")
        << "pt_BR.UTF-8" << Seen::Probe << "9120 (reflectância 0,051)"
        << "refletância";
    // "borda v." read as "verde" ("borda verm." does not fit the box's caption, "b. verm."
    // does); the caption's "verm." stays out of sentences.
    QTest::newRow("pt_BR, red edge")
        << "pt_BR.UTF-8" << Seen::RedEdgeCaption << "Banda 5 (b. verm.)"
        << "borda v.";
    // The missing red band is written in full. The caption's abbreviation "verm." may appear
    // nowhere in the menu's text.
    QTest::newRow("pt_BR, red band whole in a sentence")
        << "pt_BR.UTF-8" << Seen::MenuWithoutSensor
        << "NDVI (vegetação): faltam as bandas IVP, vermelha"
        << "verm.";
    QTest::newRow("pt_BR, large view") << "pt_BR.UTF-8" << Seen::Menu << "Vista ampliada"
                                       << "Ver ampliada";
    // Nothing was replaced here: only the presence of the sentence is checked.
    QTest::newRow("pt_BR, mouse wheel")
        << "pt_BR.UTF-8" << Seen::LargeView << "A roda do mouse ou + e − aproximam e afastam"
        << QString();
    // The menu must say the bands are being read, not the earlier wording.
    QTest::newRow("pt_BR, bands being read")
        << "pt_BR.UTF-8" << Seen::MenuWhileReading << "Cor natural (4-3-2): lendo as bandas 3, 2"
        << "ainda est";
    QTest::newRow("pt_BR, colour infrared") << "pt_BR.UTF-8" << Seen::Menu << "Falsa cor (4-3-2)"
                                            << "Infravermelho colorido";
}

// The texts a remote-sensing teacher corrected, read where the program shows them, in
// each language the review was of.
void TestLanguage::reviewedTerms()
{
    QFETCH(QString, lang);
    QFETCH(Seen, seen);
    QFETCH(QString, shown);
    QFETCH(QString, replaced);
    setLocaleEnvironment({"LANG=" + lang});
    installProgramLanguage(*qApp);

    // A fresh fixture per row, so each Seen case starts from an unchanged window.
    WindowFixture f;
    const QString text = seenText(f, seen);
    // contains(), not equality, because the shown text may sit inside a longer description or menu
    // dump.
    QVERIFY2(text.contains(shown), qPrintable(text));
    QVERIFY2(replaced.isEmpty() || !text.contains(replaced), qPrintable(text));
}

void TestLanguage::bandCount_data()
{
    QTest::addColumn<QStringList>("environment");
    // The request asks for band index bands, which is zero-based. The message therefore names one
    // past the last: with 2 bands it says band 3.
    QTest::addColumn<int>("bands"); // in the file; the band after its last is asked for
    QTest::addColumn<QString>("message");

    const QString esOne = "«banda.tif»: tiene 1 banda y se ha pedido la 2; se espera la banda 1";
    const QString esTwo = "«banda.tif»: tiene 2 bandas y se ha pedido la 3; se espera una banda "
                          "entre la 1 y la 2";
    QTest::newRow("es, 1") << QStringList{"LANG=es_ES.UTF-8"} << 1 << esOne;
    QTest::newRow("es, 2") << QStringList{"LANG=es_ES.UTF-8"} << 2 << esTwo;
    // The program's default language, with no locale to choose one.
    QTest::newRow("C, 1") << QStringList{"LC_ALL=C"} << 1 << esOne;
    QTest::newRow("C, 2") << QStringList{"LC_ALL=C"} << 2 << esTwo;
    QTest::newRow("POSIX, 1") << QStringList{"LANG=POSIX"} << 1 << esOne;
    QTest::newRow("POSIX, 2") << QStringList{"LANG=POSIX"} << 2 << esTwo;
    const QString caOne = "«banda.tif»: té 1 banda i s'ha demanat la banda 2; s'espera la banda 1";
    const QString caTwo = "«banda.tif»: té 2 bandes i s'ha demanat la banda 3; s'espera un número "
                          "de banda entre 1 i 2";
    QTest::newRow("ca@valencia, 1") << QStringList{"LANG=ca_ES.UTF-8@valencia"} << 1 << caOne;
    QTest::newRow("ca@valencia, 2") << QStringList{"LANG=ca_ES.UTF-8@valencia"} << 2 << caTwo;
    QTest::newRow("ca, 1") << QStringList{"LANG=ca_ES.UTF-8"} << 1 << caOne;
    QTest::newRow("ca, 2") << QStringList{"LANG=ca_ES.UTF-8"} << 2 << caTwo;
    QTest::newRow("pt_BR, 1") << QStringList{"LANG=pt_BR.UTF-8"} << 1
                              << "“banda.tif”: tem 1 banda e foi pedida a 2; espera-se a banda 1";
    QTest::newRow("pt_BR, 2")
        << QStringList{"LANG=pt_BR.UTF-8"} << 2
        << "“banda.tif”: tem 2 bandas e foi pedida a 3; espera-se uma banda entre a 1 e a 2";
    QTest::newRow("en, 1") << QStringList{"LANG=en_US.UTF-8"} << 1
                           << "‘banda.tif’: it has 1 band and band 2 was asked for; band 1 is "
                              "expected";
    QTest::newRow("en, 2") << QStringList{"LANG=en_US.UTF-8"} << 2
                           << "‘banda.tif’: it has 2 bands and band 3 was asked for; a band from "
                              "1 to 2 is expected";
}

// A file asked for a band it has not (it changed after the dialog looked at it): the load is
// refused saying how many bands the file has, in the plural form the count takes.
void TestLanguage::bandCount()
{
    QFETCH(QStringList, environment);
    QFETCH(int, bands);
    QFETCH(QString, message);
    setLocaleEnvironment(environment);
    installProgramLanguage(*qApp);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SceneRequest request;
    request.name = QStringLiteral("banda");
    int role = 0;
    // Roles 0, 1 and 2, in that order. Only the first file carries the band count under test.
    for (const char *name : {"banda.tif", "nir.tif", "swir.tif"}) {
        const QString path = dir.filePath(name);
        // The first file gets bands samples per pixel and the other two get one each.
        const int samples = role == 0 ? bands : 1;
        QVERIFY(fixtures::writeStackedTiff(path, samples, 16, 16, fixtures::pattern));
        // Role 0 asks for index bands, one past its last. The other roles ask for index 0, which
        // exists. The band numbers become "3", "4" and "5", and BandRole is built from the
        // position.
        request.bands.push_back(
            {path, role == 0 ? bands : 0, QString::number(role + 3), BandRole(role)});
        ++role;
    }
    std::deque<float> draws;
    ColoresRgb window(std::make_unique<FixedRandom>(&draws));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy ended(&window.sceneLoader(), &SceneLoader::loadEnded);
    // Loads the request directly, without the dialog that would have read the file's band count
    // first.
    window.sceneLoader().load(request);
    QVERIFY(ended.wait(20000));
    // false: the load was refused.
    QCOMPARE(ended.takeFirst().at(0).toBool(), false);
    auto *box = window.findChild<QMessageBox *>();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->text(), message);
}

void TestLanguage::openedSceneTexts_data()
{
    QTest::addColumn<QString>("lang");
    // %1 takes the MTL file's name.
    QTest::addColumn<QString>("notice");      // the MTL's refusal; %1: its file's name
    QTest::addColumn<QStringList>("lacking"); // recipes short of two bands and of one
    QTest::addColumn<QStringList>("keys");    // colour infrared's and geology's

    QTest::newRow("es") << "es_ES.UTF-8"
                        << "«%1»: no se pudo leer: la línea 9 no es de un MTL bien formado; los "
                           "valores quedan los del archivo."
                        << QStringList{"Color natural (4-3-2): faltan las bandas 3, 2",
                                       "Falso color urbano (7-6-4): falta la banda 7"}
                        << QStringList{"vegetación: rojo · suelo: naranja · agua: negro · nieve, "
                                       "hielo y nubes: blanco",
                                       "vegetación: verde oscuro · suelo: verde · agua: negro · "
                                       "nieve y hielo: azul"};
    QTest::newRow("en") << "en_US.UTF-8"
                        << "‘%1’: could not be read: line 9 is not valid MTL; the file's values "
                           "are used unchanged."
                        << QStringList{"Natural colour (4-3-2) — missing bands: 3, 2",
                                       "False colour (urban) (7-6-4) — missing band: 7"}
                        << QStringList{"vegetation: red · soil: orange · water: black · snow, ice "
                                       "and clouds: white",
                                       "vegetation: dark green · soil: green · water: black · "
                                       "snow and ice: blue"};
}

// A Landsat 8 product of bands 4, 5 and 6 whose MTL has a broken line, as the teacher reads it:
// the notice of the MTL, the recipes that lack bands in the area's menu, and two recipes' keys.
void TestLanguage::openedSceneTexts()
{
    QFETCH(QString, lang);
    QFETCH(QString, notice);
    QFETCH(QStringList, lacking);
    QFETCH(QStringList, keys);
    setLocaleEnvironment({"LANG=" + lang});
    installProgramLanguage(*qApp);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The product id names both the band files and the MTL, so they are taken as one product.
    const QString product = QLatin1String(fixtures::kLevel1Id);
    QStringList paths;
    for (int band : {4, 5, 6})
        paths << dir.filePath(QStringLiteral("%1_B%2.TIF").arg(product).arg(band));
    fixtures::TiffLayout layout;
    layout.format = SAMPLEFORMAT_UINT;
    QVERIFY(fixtures::writeBands(
        paths, layout, [](int x, int y, int role) { return 300 + 997 * role + 7 * x + 31 * y; }));
    const QString mtlName = product + QStringLiteral("_MTL.txt");
    // The edited line loses its underscore and its "=", so the MTL cannot be parsed past it.
    const QByteArray broken = fixtures::mtl(fixtures::kLevel1Id, "30.0")
                                  .replace("SUN_AZIMUTH = 148.48049396", "SUN AZIMUTH 148");
    QVERIFY(fixtures::writeBytes(dir.filePath(mtlName), broken));

    std::deque<float> draws;
    ColoresRgb window(std::make_unique<FixedRandom>(&draws));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Switching to the composition area before opening shows the scene there.
    window.findChild<QAbstractButton *>("Opt_Bot_3")->click();
    QSignalSpy ended(&window.sceneLoader(), &SceneLoader::loadEnded);
    // Both spies exist before openPaths, so neither signal can be missed.
    QSignalSpy othersEnded(&window.sceneLoader(), &SceneLoader::otherBandsEnded);
    // Opens the directory, not the individual files.
    window.openPaths({dir.path()});
    QVERIFY(ended.wait(20000));
    QVERIFY(ended.takeFirst().at(0).toBool());
    // otherBandsEnded may already have been emitted by the time loadEnded returns, in which case
    // the wait is skipped.
    QVERIFY(othersEnded.size() == 1 || othersEnded.wait(20000)); // the notice comes at the end
    // The notice is searched for inside the Frm_Simul frame.
    const auto *shown = window.findChild<QWidget *>("Frm_Simul")->findChild<PassingNotice *>();
    QVERIFY(shown && shown->isVisible());
    QCOMPARE(shown->text(), notice.arg(mtlName));

    QWidget *frame = window.findChild<QWidget *>("Frm_Simul");
    // Only the entries of submenus are gathered, one level deep. The lacking recipes are listed
    // there.
    QMenu *menu = window.sceneMenu().popUpMenu(frame->mapToGlobal(QPoint(200, 20)));
    QStringList entries;
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            for (QAction *entry : action->menu()->actions())
                entries << entry->text();
        }
    }
    composing::closeMenus();
    for (const QString &entry : lacking)
        QVERIFY2(entries.contains(entry), qPrintable(entries.join(" | ")));

    const auto keyOf = [](const char *id) {
        // An unknown id gives an empty key, so QCOMPARE shows which recipe failed.
        const BandRecipe *recipe = bandRecipeWithId(QLatin1String(id));
        return recipe ? recipe->key() : QString();
    };
    QCOMPARE((QStringList{keyOf("colorInfrared"), keyOf("geology")}), keys);
}

// QTEST_MAIN creates the application object the tests need and runs them. The .moc include is
// needed because the class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
