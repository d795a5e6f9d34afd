// The dominant-colour game with a draw the test fixes, through real clicks.
#include "testsupport.h"

#include "areas/game/GameArea.h"
#include "controls/CaptionLabel.h"

namespace
{

const QStringList kGameButtons{"Bot_Ap_Col",    "BotColJuegRoj", "BotColJuegVer",
                               "BotColJuegAzu", "BotColJuegNin", "Bot_Vol_Jugar"};
const QStringList kAnswers{"BotColJuegRoj", "BotColJuegVer", "BotColJuegAzu", "BotColJuegNin"};
constexpr int kWrong = rgbValue(219, 165, 139);

QStringList enabledButtons(WindowFixture &f)
{
    QStringList enabled;
    for (const QString &name : kGameButtons) {
        if (f.get(name)->isEnabled())
            enabled << name;
    }
    return enabled;
}

} // namespace

class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void verdicts_data();
    void verdicts();
    void drawShowsColourAndEnablesAnswers();
    void secondDrawBeforeAnswering();
    void sameAnswerAgain();
    void playAgain();
    void leavingMidGame_data();
    void leavingMidGame();
    void membersSurviveAreaChanges();
};

void TestGame::rule_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("right"); // index into kAnswers
    QTest::newRow("red leads") << 200 << 100 << 50 << 0;
    QTest::newRow("red by one") << 101 << 100 << 0 << 0;
    QTest::newRow("green by one") << 0 << 101 << 100 << 1;
    QTest::newRow("blue alone") << 0 << 0 << 1 << 2;
    QTest::newRow("red and green tie") << 120 << 120 << 30 << 3;
    QTest::newRow("green and blue tie") << 30 << 120 << 120 << 3;
    QTest::newRow("red and blue tie") << 120 << 30 << 120 << 3;
    QTest::newRow("tie above a third") << 255 << 255 << 254 << 3;
    QTest::newRow("grey") << 7 << 7 << 7 << 3;
    QTest::newRow("black") << 0 << 0 << 0 << 3;
    QTest::newRow("white") << 255 << 255 << 255 << 3;
}

void TestGame::rule()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, right);
    WindowFixture f;
    f.click("Opt_Bot_2");
    f.queueColour(red, green, blue);
    f.click("Bot_Ap_Col");
    const GameArea &game = f.window.game();
    QCOMPARE((std::array<int, 3>{game.jrojo(), game.jverde(), game.jazul()}),
             (std::array<int, 3>{red, green, blue}));
    const std::array<int, 4> flags{game.nrojo(), game.nverde(), game.nazul(), game.nningun()};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(flags[i], i == right ? 1 : 0);
}

void TestGame::verdicts_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("colour");
    const QString right = QStringLiteral("\r\nHas acertado. El color es RGB = ");
    const QString wrong = QStringLiteral("\r\nHas fallado. El color es RGB = ");
    QTest::newRow("Rojo right") << 200 << 100 << 50 << "BotColJuegRoj" << right + "200, 100, 50"
                                << int(kLightGreen);
    QTest::newRow("Verde wrong") << 200 << 100 << 50 << "BotColJuegVer" << wrong + "200, 100, 50"
                                 << kWrong;
    QTest::newRow("Ninguno wrong by one")
        << 101 << 100 << 0 << "BotColJuegNin" << wrong + "101, 100, 0" << kWrong;
    QTest::newRow("Ninguno right on a tie")
        << 120 << 120 << 30 << "BotColJuegNin" << right + "120, 120, 30" << int(kLightGreen);
    QTest::newRow("Rojo wrong on a tie")
        << 120 << 30 << 120 << "BotColJuegRoj" << wrong + "120, 30, 120" << kWrong;
    QTest::newRow("Azul right, small numbers")
        << 0 << 5 << 9 << "BotColJuegAzu" << right + "0, 5, 9" << int(kLightGreen);
    QTest::newRow("Verde right at the top")
        << 254 << 255 << 0 << "BotColJuegVer" << right + "254, 255, 0" << int(kLightGreen);
    QTest::newRow("Ninguno right on black")
        << 0 << 0 << 0 << "BotColJuegNin" << right + "0, 0, 0" << int(kLightGreen);
}

void TestGame::verdicts()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QFETCH(int, colour);
    WindowFixture f;
    f.click("Opt_Bot_2");
    f.queueColour(red, green, blue);
    f.click("Bot_Ap_Col");
    f.click(answer);
    auto *box = f.get<CaptionLabel>("Lbl_Mens_Jueg");
    QCOMPARE(box->caption(), message);
    QCOMPARE(box->backColorValue(), colour);
    QCOMPARE(f.get<CaptionLabel>("Lbl_Color_Jueg")->backColorValue(), rgbValue(red, green, blue));
    QCOMPARE(enabledButtons(f), (QStringList{answer, "Bot_Vol_Jugar"}));
}

void TestGame::drawShowsColourAndEnablesAnswers()
{
    WindowFixture f;
    f.click("Opt_Bot_2");
    QCOMPARE(enabledButtons(f), QStringList{"Bot_Ap_Col"});
    f.queueColour(12, 34, 56);
    f.click("Bot_Ap_Col");
    QCOMPARE(f.get<CaptionLabel>("Lbl_Color_Jueg")->backColorValue(), rgbValue(12, 34, 56));
    QCOMPARE(enabledButtons(f), (QStringList{"Bot_Ap_Col", "BotColJuegRoj", "BotColJuegVer",
                                             "BotColJuegAzu", "BotColJuegNin"}));
    QCOMPARE(f.get<CaptionLabel>("Lbl_Mens_Jueg")->caption(), QString());
    QCOMPARE(f.get<CaptionLabel>("Lbl_Mens_Jueg")->backColorValue(), kWhite);
}

void TestGame::secondDrawBeforeAnswering()
{
    WindowFixture f;
    f.click("Opt_Bot_2");
    f.queueColour(250, 0, 0);
    f.click("Bot_Ap_Col");
    f.queueColour(0, 0, 250);
    f.click("Bot_Ap_Col");
    QCOMPARE(f.get<CaptionLabel>("Lbl_Color_Jueg")->backColorValue(), rgbValue(0, 0, 250));
    f.click("BotColJuegAzu");
    QCOMPARE(f.get<CaptionLabel>("Lbl_Mens_Jueg")->caption(),
             QStringLiteral("\r\nHas acertado. El color es RGB = 0, 0, 250"));
}

void TestGame::sameAnswerAgain()
{
    WindowFixture f;
    f.click("Opt_Bot_2");
    f.queueColour(10, 20, 30);
    f.click("Bot_Ap_Col");
    f.click("BotColJuegVer");
    const QString first = f.get<CaptionLabel>("Lbl_Mens_Jueg")->caption();
    f.click("BotColJuegVer");
    QCOMPARE(f.get<CaptionLabel>("Lbl_Mens_Jueg")->caption(), first);
    QCOMPARE(f.get<CaptionLabel>("Lbl_Mens_Jueg")->backColorValue(), kWrong);
    f.click("Bot_Ap_Col"); // disabled after an answer
    QCOMPARE(f.get<CaptionLabel>("Lbl_Color_Jueg")->backColorValue(), rgbValue(10, 20, 30));
}

void TestGame::playAgain()
{
    WindowFixture f;
    f.click("Opt_Bot_2");
    f.queueColour(90, 80, 70);
    f.click("Bot_Ap_Col");
    f.click("BotColJuegRoj");
    f.click("Bot_Vol_Jugar");
    QCOMPARE(enabledButtons(f), QStringList{"Bot_Ap_Col"});
    QCOMPARE(f.get<CaptionLabel>("Lbl_Color_Jueg")->backColorValue(), kWhite);
    QCOMPARE(f.get<CaptionLabel>("Lbl_Mens_Jueg")->backColorValue(), kWhite);
    QCOMPARE(f.get<CaptionLabel>("Lbl_Mens_Jueg")->caption(), QString());
    f.queueColour(1, 2, 3);
    f.click("Bot_Ap_Col");
    QCOMPARE(f.get<CaptionLabel>("Lbl_Color_Jueg")->backColorValue(), rgbValue(1, 2, 3));
}

void TestGame::leavingMidGame_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("drawn") << false;
    QTest::newRow("answered") << true;
}

void TestGame::leavingMidGame()
{
    QFETCH(bool, answered);
    WindowFixture f;
    f.click("Opt_Bot_2");
    f.queueColour(100, 50, 25);
    f.click("Bot_Ap_Col");
    if (answered)
        f.click("BotColJuegNin");
    f.click("Opt_Bot_3");
    QCOMPARE(enabledButtons(f), QStringList{});
    QCOMPARE(f.get<CaptionLabel>("Lbl_Color_Jueg")->backColorValue(), kWhite);
    QCOMPARE(f.get<CaptionLabel>("Lbl_Mens_Jueg")->caption(), QString());
    f.click("Opt_Bot_2");
    QCOMPARE(enabledButtons(f), QStringList{"Bot_Ap_Col"});
    QCOMPARE(f.get<CaptionLabel>("Lbl_Color_Jueg")->backColorValue(), kWhite);
    QCOMPARE(f.get<CaptionLabel>("Lbl_Mens_Jueg")->backColorValue(), kWhite);
}

// Area selection leaves the last draw in the members until the next draw.
void TestGame::membersSurviveAreaChanges()
{
    WindowFixture f;
    f.click("Opt_Bot_2");
    f.queueColour(3, 2, 1);
    f.click("Bot_Ap_Col");
    f.click("Opt_Bot_0");
    f.click("Opt_Bot_2");
    const GameArea &game = f.window.game();
    QCOMPARE(game.jrojo(), qint16(3));
    QCOMPARE(game.nrojo(), qint16(1));
    QCOMPARE(game.nningun(), qint16(0));
}

QTEST_MAIN(TestGame)
#include "tst_game.moc"
