#include "ColoresRgb.h"

#include "FocusRules.h"
#include "areas/basic/BasicArea.h"
#include "areas/composition/CompositionArea.h"
#include "areas/composition/PixelProbe.h"
#include "areas/composition/SceneLoader.h"
#include "areas/composition/SceneMenu.h"
#include "areas/composition/SignatureProbe.h"
#include "areas/game/GameArea.h"
#include "areas/mixer/MixerArea.h"

#include "ui_Colores_RGB.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDropEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QUrl>
#include <algorithm>

namespace
{

// A translated button text a pixel or two wider than its fixed button
// ("Nenhuma") is drawn slightly condensed rather than cut, as the captions
// are. Texts that fit keep the window's font untouched.
void condenseButtonsThatWouldBeCut(QWidget &window)
{
    for (auto *button : window.findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const int room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int wide = button->fontMetrics().horizontalAdvance(button->text());
        if (wide <= room || room <= 0)
            continue;
        QFont condensed = button->font();
        condensed.setLetterSpacing(QFont::PercentageSpacing,
                                   std::max(85.0, 100.0 * room / wide - 0.5));
        button->setFont(condensed);
    }
}

// To a screen reader the window is a frame, as a desktop's windows are: a
// plain widget's role is a client area's, which AT-SPI reads as a filler.
QAccessibleInterface *mainWindowInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("ColoresRgb") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

ColoresRgb::ColoresRgb(std::unique_ptr<UnitRandom> random, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::Colores_RGB>()), ui(*m_ui)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(mainWindowInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The window's face is "MS Sans Serif"; where it is missing, a face of
    // the same metrics class keeps every caption inside its control.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    ui.setupUi(this);
    applyFonts();
    condenseButtonsThatWouldBeCut(*this);
    setFixedSize(size()); // nothing is re-laid out

    const std::array<OptionButton *, 4> selectors{ui.Opt_Bot_0, ui.Opt_Bot_1, ui.Opt_Bot_2,
                                                  ui.Opt_Bot_3};
    m_focus = std::make_unique<FocusRules>(
        *this, std::array<QWidget *, 4>{ui.Frm_Bas, ui.Frm_Mez, ui.Frm_Jueg, ui.Frm_Simul},
        selectors);

    if (!random)
        random = std::make_unique<ClockSeededRandom>();
    m_basic = std::make_unique<BasicArea>(BasicWidgets{.LblBas = ui.LblBas,
                                                       .Lblcaja = ui.Lblcaja,
                                                       .LblComplem = ui.LblComplem,
                                                       .Lblcom1 = ui.Lblcom1,
                                                       .Lblcom2 = ui.Lblcom2,
                                                       .Boton_Rojo = ui.Boton_Rojo,
                                                       .Boton_Verde = ui.Boton_Verde,
                                                       .Boton_Azul = ui.Boton_Azul,
                                                       .Bot_complem = ui.Bot_complem,
                                                       .Boton_Borrar = ui.Boton_Borrar},
                                          *this);
    m_mixer = std::make_unique<MixerArea>(
        MixerWidgets{.LblMez = ui.LblMez,
                     .Txt_Mez_Col = ui.Txt_Mez_Col,
                     .HSColor = {ui.HSColor_0, ui.HSColor_1, ui.HSColor_2},
                     .Txt_Mez = {ui.Txt_Mez_0, ui.Txt_Mez_1, ui.Txt_Mez_2},
                     .Opt_Bot_1 = ui.Opt_Bot_1},
        *this);
    m_game = std::make_unique<GameArea>(GameWidgets{.LblJueg = ui.LblJueg,
                                                    .Lbl_Color_Jueg = ui.Lbl_Color_Jueg,
                                                    .Lbl_Mens_Jueg = ui.Lbl_Mens_Jueg,
                                                    .Bot_Ap_Col = ui.Bot_Ap_Col,
                                                    .BotColJuegRoj = ui.BotColJuegRoj,
                                                    .BotColJuegVer = ui.BotColJuegVer,
                                                    .BotColJuegAzu = ui.BotColJuegAzu,
                                                    .BotColJuegNin = ui.BotColJuegNin,
                                                    .Bot_Vol_Jugar = ui.Bot_Vol_Jugar},
                                        *this, std::move(random));
    m_composition = std::make_unique<CompositionArea>(
        CompositionWidgets{.LblSim = ui.LblSim,
                           .LblGC_3 = ui.LblGC_3,
                           .LblGC_4 = ui.LblGC_4,
                           .LblGC_5 = ui.LblGC_5,
                           .Image3 = ui.Image3,
                           .Image4 = ui.Image4,
                           .Image5 = ui.Image5,
                           .Img345 = ui.Img345,
                           .Img354 = ui.Img354,
                           .Img435 = ui.Img435,
                           .Img453 = ui.Img453,
                           .Img534 = ui.Img534,
                           .Img543 = ui.Img543,
                           .OptBaRoj = {ui.OptBaRoj_0, ui.OptBaRoj_1, ui.OptBaRoj_2},
                           .OptBaVer = {ui.OptBaVer_0, ui.OptBaVer_1, ui.OptBaVer_2},
                           .OptBaAzu = {ui.OptBaAzu_0, ui.OptBaAzu_1, ui.OptBaAzu_2},
                           .BotCompSim = ui.BotCompSim,
                           .BotNewSim = ui.BotNewSim},
        *this);
    m_areas = {m_basic.get(), m_mixer.get(), m_game.get(), m_composition.get()};

    for (qint16 i = 0; i < qint16(selectors.size()); ++i)
        connectHandler(selectors[i], &OptionButton::clicked, [this, i] { Opt_Bot_Click(i); });
    connect(ui.Boton_Salir, &QAbstractButton::clicked, this, &ColoresRgb::Boton_Salir_Click);

    // Notices go over the composite's place, below its buttons: never over a control.
    const QRect compositePlace(ui.BotCompSim->x(), ui.Img543->y(),
                               ui.Frm_Simul->width() - ui.BotCompSim->x(),
                               ui.Frm_Simul->height() - ui.Img543->y());
    m_sceneLoader =
        new SceneLoader(m_composition->sceneTarget(), this, ui.Frm_Simul, compositePlace);
    m_sceneMenu = new SceneMenu(*m_composition, *m_sceneLoader, this, ui.Frm_Simul);
    m_composition->probe().signatures().setRefused(
        [loader = m_sceneLoader](const QString &text) { loader->showNotice(text); });
    setAcceptDrops(true);

    Form_Load();
}

ColoresRgb::~ColoresRgb() = default;

void ColoresRgb::applyFonts()
{
    // Designer stores whole point sizes; the window's regular font is 8.25 pt.
    // Controls that only ask for bold or underline inherit the size.
    QFont regular = font();
    regular.setPointSizeF(8.25);
    setFont(regular);
}

void ColoresRgb::Form_Load()
{
    ui.LblBas->setTitleStyle(0);
    ui.LblBas->setBackColor(kLightGreen);
    ui.Lblcaja->setCaption(BasicArea::prompt()); // its Change sets the buttons
}

namespace
{
constexpr qint16 kCompositionArea = 3; // the selectors' order
} // namespace

void ColoresRgb::Opt_Bot_Click(qint16 index)
{
    if (index < 0 || index >= qint16(m_areas.size()))
        return;
    for (qint16 i = 0; i < qint16(m_areas.size()); ++i) {
        if (i == index)
            m_areas[i]->enter();
        else
            m_areas[i]->leave();
    }
}

void ColoresRgb::Boton_Salir_Click()
{
    close();
}

void ColoresRgb::runHandler(const std::function<void()> &handler)
{
    const FocusRules::HandlerRun run(*m_focus);
    handler();
}

bool ColoresRgb::focusNextPrevChild(bool next)
{
    return m_focus->focusNextPrevChild(next);
}

void ColoresRgb::keyPressEvent(QKeyEvent *event)
{
    if (!m_focus->pressFocusedButton(event))
        QWidget::keyPressEvent(event);
}

void ColoresRgb::openPaths(const QStringList &paths)
{
    // The scene goes to the composition area: select it as a click on its
    // selector would, so the bands show there as soon as they are read. Where
    // it is selected already, the student's work in it stays.
    if (!ui.Opt_Bot_3->isChecked()) {
        ui.Opt_Bot_3->setValue(true);
        runHandler([this] { Opt_Bot_Click(kCompositionArea); });
    }
    m_sceneMenu->openPaths(paths);
}

namespace
{
QStringList localPaths(const QMimeData *data)
{
    QStringList paths;
    if (data && data->hasUrls()) {
        for (const QUrl &url : data->urls()) {
            if (url.isLocalFile())
                paths << url.toLocalFile();
        }
    }
    return paths;
}
} // namespace

void ColoresRgb::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localPaths(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ColoresRgb::dropEvent(QDropEvent *event)
{
    const QStringList paths = localPaths(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    openPaths(paths);
}

void ColoresRgb::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_focus->placeFirstFocus();
}
