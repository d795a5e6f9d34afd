#include "OptionButton.h"

#include "SharedStyle.h"

#include <QProxyStyle>
#include <QStyleOption>

namespace
{

// The band frames' "R", "G", "B" buttons are 25 px wide: with the usual
// indicator and gap their letter would be cut, so option buttons draw a
// slightly smaller indicator closer to the text. And the part of the button
// that takes a click, which Qt also gives screen readers as its extents, is
// the whole rectangle, not only the indicator and the text.
class OptionButtonStyle : public QProxyStyle
{
public:
    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override
    {
        if (element == SE_RadioButtonClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 12;
        case PM_RadioButtonLabelSpacing:
            return 3;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

OptionButton::OptionButton(QWidget *parent) : QRadioButton(parent)
{
    setAutoExclusive(true);
    setStyle(sharedStyle<OptionButtonStyle>());
}

void OptionButton::setValue(bool selected)
{
    if (selected == isChecked())
        return;
    if (selected) {
        setChecked(true);
        return;
    }
    // An auto-exclusive group refuses to uncheck its checked member.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}
