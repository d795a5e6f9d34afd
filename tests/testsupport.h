#pragma once

// Shared by the widget tests: a window with a draw the test decides, and
// real mouse clicks on its controls.
#include "app/ColoresRgb.h"
#include "app/Language.h"
#include "areas/game/ColorDraw.h"
#include "controls/CaptionLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <deque>
#include <memory>

// Sets the variables the program's language is chosen from to the given ones and clears the
// others: a LANGUAGE left from the desktop that runs the tests would otherwise choose first.
inline void setLocaleEnvironment(const QStringList &assignments)
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        qunsetenv(name);
    for (const QString &assignment : assignments)
        qputenv(qPrintable(assignment.section('=', 0, 0)), assignment.section('=', 1).toUtf8());
}

// A positive number a soak reads from the environment (its length, its first
// seed), else `fallback`.
inline qint64 environmentNumber(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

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

// The language the environment asks for, as the program picks it: Spanish
// under the suite's C locale, another one where a test run sets the locale.
struct ProgramLanguage {
    ProgramLanguage()
    {
        static const bool installed = (installProgramLanguage(*qApp), true);
        (void)installed;
    }
};

// The captions, in the language shown, that are wider (or, for labels,
// taller) than the room their control gives them: none should be.
inline QStringList clippedCaptions(QWidget &window)
{
    QStringList clipped;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        const QFontMetrics metrics(control->font());
        if (auto *label = qobject_cast<CaptionLabel *>(control)) {
            const QStringList lines = label->text().split('\n');
            for (const QString &line : lines) {
                if (metrics.horizontalAdvance(line) > label->contentsRect().width())
                    clipped << label->objectName() + QStringLiteral(": ") + line;
            }
            if (lines.size() * metrics.lineSpacing() > label->contentsRect().height() + 2)
                clipped << label->objectName() + QStringLiteral(" (lines)");
        } else if (auto *option = qobject_cast<QRadioButton *>(control)) {
            QStyleOptionButton styleOption;
            styleOption.initFrom(option);
            styleOption.text = option->text();
            const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents,
                                                               &styleOption, option);
            if (metrics.horizontalAdvance(option->text()) > room.width())
                clipped << option->objectName() + QStringLiteral(": ") + option->text();
        } else if (auto *button = qobject_cast<QPushButton *>(control)) {
            QStyleOptionButton styleOption;
            styleOption.initFrom(button);
            styleOption.text = button->text();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents,
                                                               &styleOption, button);
            if (metrics.horizontalAdvance(button->text()) > room.width() ||
                metrics.height() > room.height())
                clipped << button->objectName() + QStringLiteral(": ") + button->text();
        }
    }
    return clipped;
}

struct WindowFixture {
    ProgramLanguage language;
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
