#pragma once

// Shared by the widget tests: a window with a draw the test decides, and
// real mouse clicks on its controls.
#include "app/ColoresRgb.h"
#include "areas/game/ColorDraw.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <deque>
#include <memory>

// Hands out the values a test queued, then 0.
class FixedRandom : public UnitRandom
{
public:
    explicit FixedRandom(std::deque<float> *values) : m_values(values) {}
    void reseedFromClock() override { ++reseeds; }
    float next() override
    {
        if (m_values->empty())
            return 0.0f;
        const float u = m_values->front();
        m_values->pop_front();
        return u;
    }
    int reseeds = 0;

private:
    std::deque<float> *m_values;
};

// The u that draws component c: floor(u * 256) == c.
inline float unitFor(int component)
{
    return (static_cast<float>(component) + 0.5f) / 256.0f;
}

// Where a scroll bar's style puts one of its parts (an arrow, the track on
// one side of the thumb, the thumb), in the bar's coordinates.
inline QRect scrollBarPart(const QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

struct WindowFixture {
    std::deque<float> draws;
    ColoresRgb window{std::make_unique<FixedRandom>(&draws)};

    WindowFixture()
    {
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }

    template <typename T = QWidget> T *get(const QString &name)
    {
        T *widget = window.findChild<T *>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }

    // A real left click in the middle of the control; a disabled control
    // ignores it, as it would for the student.
    void click(const QString &name)
    {
        QWidget *widget = get(name);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    void queueColour(int red, int green, int blue)
    {
        draws.push_back(unitFor(red));
        draws.push_back(unitFor(green));
        draws.push_back(unitFor(blue));
    }
};
