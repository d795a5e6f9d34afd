#include "SpokenLine.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace
{

// An alert, named and described by the line it says.
class SpokenLineAccessible : public QAccessibleWidget
{
public:
    explicit SpokenLineAccessible(SpokenLine *line)
        : QAccessibleWidget(line, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<const SpokenLine *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *spokenLineInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("SpokenLine") && object && object->isWidgetType())
        return new SpokenLineAccessible(static_cast<SpokenLine *>(object));
    return nullptr;
}

} // namespace

SpokenLine::SpokenLine(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No room on screen: shown, it is only there for the readers.
    setGeometry(0, 0, 0, 0);
    hide();
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(spokenLineInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

void SpokenLine::say(const QString &text)
{
    m_text = text;
    // The readers' bridge tells an alert as it shows, with its name: hidden
    // and shown again, each line is heard, as the window's notices are.
    hide();
    show();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
