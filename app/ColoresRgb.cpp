#include "ColoresRgb.h"

#include "areas/basic/BasicArea.h"
#include "areas/composition/CompositionArea.h"
#include "areas/game/ColourDraw.h"
#include "areas/game/GameArea.h"
#include "areas/mixer/MixerArea.h"

#include "ui_Colores_RGB.h"

#include <QFont>
#include <algorithm>

ColoresRgb::ColoresRgb(std::unique_ptr<UnitRandom> random, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::Colores_RGB>()), ui(*m_ui)
{
    // The window's face is "MS Sans Serif"; where it is missing, a face of
    // the same metrics class keeps every caption inside its control.
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    ui.setupUi(this);
    applyFonts();
    setFixedSize(size()); // nothing is re-laid out

    if (!random)
        random = std::make_unique<ClockSeededRandom>();
    m_basic = std::make_unique<BasicArea>(ui);
    m_mixer = std::make_unique<MixerArea>(ui, ui.Opt_Bot_1);
    m_game = std::make_unique<GameArea>(ui, std::move(random));
    m_composition = std::make_unique<CompositionArea>(ui);
    m_areas = {m_basic.get(), m_mixer.get(), m_game.get(), m_composition.get()};

    connectHandlers();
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

void ColoresRgb::connectHandlers()
{
    const std::array<OptionButton *, 4> selector{ui.Opt_Bot_0, ui.Opt_Bot_1, ui.Opt_Bot_2,
                                                 ui.Opt_Bot_3};
    for (qint16 i = 0; i < qint16(selector.size()); ++i)
        connect(selector[i], &QAbstractButton::clicked, this, [this, i] { Opt_Bot_Click(i); });
    connect(ui.Boton_Salir, &QAbstractButton::clicked, this, &ColoresRgb::Boton_Salir_Click);

    BasicArea *basic = m_basic.get();
    const std::array<QPushButton *, 3> primaries{ui.Boton_Rojo, ui.Boton_Verde, ui.Boton_Azul};
    for (int i = 0; i < 3; ++i)
        connect(primaries[i], &QAbstractButton::clicked, this,
                [basic, i] { basic->primaryClick(i); });
    connect(ui.Bot_complem, &QAbstractButton::clicked, this,
            [basic] { basic->Bot_complem_Click(); });
    connect(ui.Boton_Borrar, &QAbstractButton::clicked, this,
            [basic] { basic->Boton_Borrar_Click(); });
    connect(ui.Lblcaja, &CaptionLabel::Change, this, [basic] { basic->Lblcaja_Change(); });

    MixerArea *mixer = m_mixer.get();
    const std::array<ChangeScrollBar *, 3> bars{ui.HSColor_0, ui.HSColor_1, ui.HSColor_2};
    for (int i = 0; i < 3; ++i)
        connect(bars[i], &ChangeScrollBar::Change, this, [mixer, i] { mixer->HSColor_Change(i); });

    GameArea *gameArea = m_game.get();
    connect(ui.Bot_Ap_Col, &QAbstractButton::clicked, this,
            [gameArea] { gameArea->Bot_Ap_Col_Click(); });
    const std::array<std::pair<QPushButton *, Dominant>, 4> answers{{
        {ui.BotColJuegRoj, Dominant::Rojo},
        {ui.BotColJuegVer, Dominant::Verde},
        {ui.BotColJuegAzu, Dominant::Azul},
        {ui.BotColJuegNin, Dominant::Ninguno},
    }};
    for (const auto &[button, answer] : answers)
        connect(button, &QAbstractButton::clicked, this,
                [gameArea, answer = answer] { gameArea->answerClick(answer); });
    connect(ui.Bot_Vol_Jugar, &QAbstractButton::clicked, this,
            [gameArea] { gameArea->Bot_Vol_Jugar_Click(); });

    CompositionArea *compositionArea = m_composition.get();
    for (int gun = Red; gun <= Blue; ++gun) {
        for (int band = 0; band < 3; ++band)
            connect(compositionArea->gunButton(Gun(gun), band), &QAbstractButton::clicked, this,
                    [compositionArea, gun, band] { compositionArea->gunClick(Gun(gun), band); });
    }
    connect(ui.BotCompSim, &QAbstractButton::clicked, this,
            [compositionArea] { compositionArea->BotCompSim_Click(); });
    connect(ui.BotNewSim, &QAbstractButton::clicked, this,
            [compositionArea] { compositionArea->BotNewSim_Click(); });
}

void ColoresRgb::Form_Load()
{
    ui.LblBas->setTitleStyle(0);
    ui.LblBas->setBackColor(kLightGreen);
    ui.Lblcaja->setCaption(BasicArea::prompt()); // its Change sets the buttons
}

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

bool ColoresRgb::isTabStop(const QWidget *widget) const
{
    if (!widget || widget == this || !isAncestorOf(widget))
        return false;
    const auto *option = qobject_cast<const QRadioButton *>(widget);
    const bool grouped = option && option->autoExclusive();
    // Qt moves the Tab part of a grouped option button's focus policy to
    // whichever member last had the focus; the group's tab stop is decided
    // here instead, so only "takes focus at all" counts for them.
    const bool takesFocus =
        grouped ? widget->focusPolicy() != Qt::NoFocus : bool(widget->focusPolicy() & Qt::TabFocus);
    if (!takesFocus || !widget->isEnabled() || !widget->isVisibleTo(this))
        return false;
    if (!grouped || option->isChecked())
        return true;
    // An unselected option button is a stop only in a group with no selection.
    const auto siblings =
        widget->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    return std::none_of(siblings.begin(), siblings.end(), [](const QRadioButton *sibling) {
        return sibling->autoExclusive() && sibling->isChecked();
    });
}

QWidget *ColoresRgb::nextTabStop(QWidget *from, bool next) const
{
    QWidget *candidate = from;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (isTabStop(candidate))
            return candidate;
    } while (candidate != from);
    return nullptr;
}

bool ColoresRgb::focusNextPrevChild(bool next)
{
    QWidget *stop = nextTabStop(focusWidget() ? focusWidget() : this, next);
    if (stop)
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return stop != nullptr;
}

void ColoresRgb::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_focusPlaced) {
        // Focus starts on the first tab stop, as after a Tab from the window.
        m_focusPlaced = true;
        if (QWidget *first = nextTabStop(this, true))
            first->setFocus(Qt::TabFocusReason);
    }
}
