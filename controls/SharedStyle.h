#pragma once

#include <QApplication>
#include <QPointer>
#include <QStyle>

// One style of kind T for every control that asks for it; it lives as long
// as the application.
template <typename T> QStyle *sharedStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = new T;
        style->setParent(qApp);
    }
    return style.data();
}
