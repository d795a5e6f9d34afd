#include "FocusRules.h"

#include "controls/OptionButton.h"

#include <QKeyEvent>
#include <algorithm>

FocusRules::FocusRules(QWidget &window, const std::array<QWidget *, 4> &areaFrames,
                       const std::array<OptionButton *, 4> &selectors)
    : m_window(window), m_areaFrames(areaFrames), m_selectors(selectors)
{
}

FocusRules::HandlerRun::HandlerRun(FocusRules &rules) : m_rules(rules)
{
    ++m_rules.m_handlerDepth;
}

FocusRules::HandlerRun::~HandlerRun()
{
    if (--m_rules.m_handlerDepth == 0)
        m_rules.settleFocus();
}

bool FocusRules::isTabStop(const QWidget *widget) const
{
    if (!widget || widget == &m_window || !m_window.isAncestorOf(widget))
        return false;
    const auto *option = qobject_cast<const QRadioButton *>(widget);
    const bool grouped = option && option->autoExclusive();
    // Qt moves the Tab part of a grouped option button's focus policy to
    // whichever member last had the focus; the group's tab stop is decided
    // here instead, so only "takes focus at all" counts for them.
    const bool takesFocus =
        grouped ? widget->focusPolicy() != Qt::NoFocus : bool(widget->focusPolicy() & Qt::TabFocus);
    if (!takesFocus || !widget->isEnabled() || !widget->isVisibleTo(&m_window))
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

QWidget *FocusRules::nextTabStop(QWidget *from, bool next) const
{
    QWidget *candidate = from;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (isTabStop(candidate))
            return candidate;
    } while (candidate != from);
    return nullptr;
}

bool FocusRules::focusNextPrevChild(bool next)
{
    QWidget *focus = m_window.focusWidget();
    if (focus && !focus->isEnabled()) {
        // Qt asks this when the focused control is disabled.
        if (m_handlerDepth > 0)
            return true; // settled when the handler ends
        focusAfterDisabling(focus)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    QWidget *stop = nextTabStop(focus ? focus : &m_window, next);
    if (stop)
        stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return stop != nullptr;
}

int FocusRules::areaOf(const QWidget *widget) const
{
    for (std::size_t i = 0; i < m_areaFrames.size(); ++i) {
        if (m_areaFrames[i]->isAncestorOf(widget))
            return int(i);
    }
    return -1;
}

QWidget *FocusRules::focusAfterDisabling(QWidget *disabled) const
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

void FocusRules::settleFocus()
{
    QWidget *focus = m_window.focusWidget();
    if (focus && !focus->isEnabled())
        focusAfterDisabling(focus)->setFocus(Qt::OtherFocusReason);
}

// Return and Enter press the focused button, as Space does; in a window that
// is not a dialog Qt leaves them unused.
bool FocusRules::pressFocusedButton(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QAbstractButton *>(m_window.focusWidget());
    if (!enter || !button || !button->isEnabled() ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!event->isAutoRepeat()) // one press, one click, however long it is held
        button->click();
    event->accept();
    return true;
}

void FocusRules::placeFirstFocus()
{
    if (m_focusPlaced)
        return;
    // Focus starts on the first tab stop, as after a Tab from the window.
    m_focusPlaced = true;
    if (QWidget *first = nextTabStop(&m_window, true))
        first->setFocus(Qt::TabFocusReason);
}
