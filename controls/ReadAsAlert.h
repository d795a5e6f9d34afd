#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLatin1String>

// What the program says to screen readers in passing (a notice, a pointing
// step): a widget read as an alert, named and described by its text().
template <typename Widget> class AlertAccessible : public QAccessibleWidget
{
public:
    explicit AlertAccessible(Widget *widget) : QAccessibleWidget(widget, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<const Widget *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

template <typename Widget>
QAccessibleInterface *alertInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(Widget::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new AlertAccessible<Widget>(static_cast<Widget *>(object));
    return nullptr;
}

// Makes every Widget (a class with Q_OBJECT and text()) an alert to screen
// readers; called from its constructor, it installs the factory once.
template <typename Widget> void readAsAlert()
{
    static const bool installed = [] {
        QAccessible::installFactory(alertInterface<Widget>);
        return true;
    }();
    Q_UNUSED(installed);
}
