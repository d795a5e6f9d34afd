#include "SpokenLine.h"

#include "ReadAsAlert.h"

#include <QAccessible>

SpokenLine::SpokenLine(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No room on screen: shown, it is only there for the readers.
    setGeometry(0, 0, 0, 0);
    hide();
    readAsAlert<SpokenLine>();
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
