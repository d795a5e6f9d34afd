#pragma once

#include <array>

class OptionButton;
class QKeyEvent;
class QWidget;

// Where the keyboard focus goes in the window: which controls Tab stops at,
// where the focus moves when a handler disables the control holding it, and
// Return and Enter pressing the focused button.
class FocusRules
{
public:
    // `areaFrames` and `selectors` by area index.
    FocusRules(QWidget &window, const std::array<QWidget *, 4> &areaFrames,
               const std::array<OptionButton *, 4> &selectors);

    // Held while a handler runs. A focused control that a handler disables
    // keeps the focus until the outermost handler ends; deciding then sees
    // the controls the handler enabled afterwards ("Nueva" after
    // "Composición RGB").
    class HandlerRun
    {
    public:
        explicit HandlerRun(FocusRules &rules);
        ~HandlerRun();
        HandlerRun(const HandlerRun &) = delete;
        HandlerRun &operator=(const HandlerRun &) = delete;

    private:
        FocusRules &m_rules;
    };

    // Whether Tab stops at `widget`: focusable, enabled and visible, and for
    // an option button, the selected one of its group (or any, if none is).
    bool isTabStop(const QWidget *widget) const;

    // The window's focusNextPrevChild: Tab, Shift+Tab, and Qt's request for a
    // new focus when the focused control is disabled.
    bool focusNextPrevChild(bool next);
    // Presses the focused button for Return or Enter; false if the key is not
    // one of those or no usable button has the focus.
    bool pressFocusedButton(QKeyEvent *event);
    // On the window's first show: the focus starts on the first tab stop.
    void placeFirstFocus();

private:
    // The next (or previous) tab stop after `from` in the focus chain.
    QWidget *nextTabStop(QWidget *from, bool next) const;
    // The area index of the frame that holds `widget`, or -1.
    int areaOf(const QWidget *widget) const;
    // Where the focus goes when the control holding it is disabled: the next
    // usable control of its area in tab order, else the area's selector.
    QWidget *focusAfterDisabling(QWidget *disabled) const;
    void settleFocus();

    QWidget &m_window;
    std::array<QWidget *, 4> m_areaFrames;
    std::array<OptionButton *, 4> m_selectors;
    int m_handlerDepth = 0; // handlers running, nested ones included
    bool m_focusPlaced = false;
};
