#include "OptionButton.h"

#include "SharedStyle.h"

#include <QProxyStyle>

namespace
{

// The band frames' "R", "G", "B" buttons are 25 px wide: with the usual
// indicator and gap their letter would be cut, so option buttons draw a
// slightly smaller indicator closer to the text.
class CompactOptionStyle : public QProxyStyle
{
public:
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
    setStyle(sharedStyle<CompactOptionStyle>());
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

bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}
