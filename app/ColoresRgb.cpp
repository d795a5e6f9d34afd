#include "ColoresRgb.h"

#include "areas/basic/BasicArea.h"
#include "areas/composition/CompositionArea.h"
#include "areas/game/ColourDraw.h"
#include "areas/game/GameArea.h"
#include "areas/mixer/MixerArea.h"

#include "ui_Colores_RGB.h"

#include <QFont>
#include <QKeyEvent>
#include <algorithm>

// While a handler runs, a focused control that it disables keeps the focus;
// when the outermost handler ends, the focus moves on from it. Deciding at
// the end sees the controls the handler enabled after disabling that one
// ("Nueva" after "Composición RGB").
class ColoresRgb::HandlerRun
{
public:
    explicit HandlerRun(ColoresRgb &window) : m_window(window) { ++m_window.m_handlerDepth; }
    ~HandlerRun()
    {
        if (--m_window.m_handlerDepth == 0)
            m_window.settleFocus();
    }
    HandlerRun(const HandlerRun &) = delete;
    HandlerRun &operator=(const HandlerRun &) = delete;

private:
    ColoresRgb &m_window;
};

template <typename Fn> auto ColoresRgb::asHandler(Fn fn)
{
    return [this, fn] {
        const HandlerRun run(*this);
        fn();
    };
}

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
    m_areaFrames = {ui.Frm_Bas, ui.Frm_Mez, ui.Frm_Jueg, ui.Frm_Simul};
    m_selectors = {ui.Opt_Bot_0, ui.Opt_Bot_1, ui.Opt_Bot_2, ui.Opt_Bot_3};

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
    for (qint16 i = 0; i < qint16(m_selectors.size()); ++i)
        connect(m_selectors[i], &QAbstractButton::clicked, this,
                asHandler([this, i] { Opt_Bot_Click(i); }));
    connect(ui.Boton_Salir, &QAbstractButton::clicked, this, &ColoresRgb::Boton_Salir_Click);

    BasicArea *basic = m_basic.get();
    const std::array<QPushButton *, 3> primaries{ui.Boton_Rojo, ui.Boton_Verde, ui.Boton_Azul};
    for (int i = 0; i < 3; ++i)
        connect(primaries[i], &QAbstractButton::clicked, this,
                asHandler([basic, i] { basic->primaryClick(i); }));
    connect(ui.Bot_complem, &QAbstractButton::clicked, this,
            asHandler([basic] { basic->Bot_complem_Click(); }));
    connect(ui.Boton_Borrar, &QAbstractButton::clicked, this,
            asHandler([basic] { basic->Boton_Borrar_Click(); }));
    connect(ui.Lblcaja, &CaptionLabel::Change, this,
            asHandler([basic] { basic->Lblcaja_Change(); }));

    MixerArea *mixer = m_mixer.get();
    const std::array<ChangeScrollBar *, 3> bars{ui.HSColor_0, ui.HSColor_1, ui.HSColor_2};
    for (int i = 0; i < 3; ++i)
        connect(bars[i], &ChangeScrollBar::Change, this,
                asHandler([mixer, i] { mixer->HSColor_Change(i); }));

    GameArea *gameArea = m_game.get();
    connect(ui.Bot_Ap_Col, &QAbstractButton::clicked, this,
            asHandler([gameArea] { gameArea->Bot_Ap_Col_Click(); }));
    const std::array<std::pair<QPushButton *, Dominant>, 4> answers{{
        {ui.BotColJuegRoj, Dominant::Rojo},
        {ui.BotColJuegVer, Dominant::Verde},
        {ui.BotColJuegAzu, Dominant::Azul},
        {ui.BotColJuegNin, Dominant::Ninguno},
    }};
    for (const auto &[button, answer] : answers)
        connect(button, &QAbstractButton::clicked, this,
                asHandler([gameArea, answer = answer] { gameArea->answerClick(answer); }));
    connect(ui.Bot_Vol_Jugar, &QAbstractButton::clicked, this,
            asHandler([gameArea] { gameArea->Bot_Vol_Jugar_Click(); }));

    CompositionArea *compositionArea = m_composition.get();
    for (int gun = Red; gun <= Blue; ++gun) {
        for (int band = 0; band < 3; ++band)
            connect(compositionArea->gunButton(Gun(gun), band), &QAbstractButton::clicked, this,
                    asHandler([compositionArea, gun, band] {
                        compositionArea->gunClick(Gun(gun), band);
                    }));
    }
    connect(ui.BotCompSim, &QAbstractButton::clicked, this,
            asHandler([compositionArea] { compositionArea->BotCompSim_Click(); }));
    connect(ui.BotNewSim, &QAbstractButton::clicked, this,
            asHandler([compositionArea] { compositionArea->BotNewSim_Click(); }));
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
    QWidget *focus = focusWidget();
    if (focus && !focus->isEnabled()) {
        // Qt asks this when the focused control is disabled.
        if (m_handlerDepth > 0)
            return true; // settled when the handler ends
        QWidget *target = focusAfterDisabling(focus);
        target->setFocus(Qt::OtherFocusReason);
        return true;
    }
    QWidget *stop = nextTabStop(focus ? focus : this, next);
    if (stop)
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return stop != nullptr;
}

int ColoresRgb::areaOf(const QWidget *widget) const
{
    for (std::size_t i = 0; i < m_areaFrames.size(); ++i) {
        if (m_areaFrames[i]->isAncestorOf(widget))
            return int(i);
    }
    return -1;
}

QWidget *ColoresRgb::focusAfterDisabling(QWidget *disabled) const
{
    const int area = areaOf(disabled);
    if (area < 0) // not in an area: back to the area being worked in
        return *std::find_if(m_selectors.begin(), m_selectors.end(),
                             [](const OptionButton *selector) { return selector->value(); });
    for (QWidget *candidate = disabled->nextInFocusChain(); candidate != disabled;
         candidate = candidate->nextInFocusChain()) {
        if (isTabStop(candidate) && areaOf(candidate) == area)
            return candidate;
    }
    return m_selectors[std::size_t(area)];
}

void ColoresRgb::settleFocus()
{
    QWidget *focus = focusWidget();
    if (focus && !focus->isEnabled())
        focusAfterDisabling(focus)->setFocus(Qt::OtherFocusReason);
}

// Return and Enter press the focused button, as Space does; in a window that
// is not a dialog Qt leaves them unused.
void ColoresRgb::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    if (!enter || !button || !button->isEnabled() ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) // one press, one click, however long it is held
        button->click();
    event->accept();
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
