#include "ValueText.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace
{

// The translations keep the context these texts had among the scene's texts.
struct OpenedScene {
    Q_DECLARE_TR_FUNCTIONS(OpenedScene)
};

} // namespace

QString probeValueText(std::optional<double> value, bool integer)
{
    if (!value)
        return OpenedScene::tr("sin datos");
    if (integer)
        return QString::number(qlonglong(std::llround(*value)));
    // Four significant digits in the window's language ("0,1118"); a value
    // of five whole digits or more is written whole, not as "1,305E+04".
    if (std::abs(*value) >= 1e4)
        return QLocale().toString(*value, 'f', 0);
    return QLocale().toString(*value, 'g', 4);
}

QString probeValueText(std::optional<double> value, bool integer, const Reflectance &reflectance)
{
    const QString text = probeValueText(value, integer);
    if (!value || !reflectance.isKnown())
        return text;
    const std::optional<double> known = reflectance.of(value);
    return known ? OpenedScene::tr("%1 (reflectancia %2)")
                       .arg(text, QLocale().toString(*known, 'f', 3))
                 : OpenedScene::tr("%1 (reflectancia sin datos)").arg(text);
}

QString widestProbeValueText(bool withReflectance)
{
    // Ten digits and a sign: no band file's value is wider.
    const QString value = QStringLiteral("-8888888888");
    return withReflectance ? OpenedScene::tr("%1 (reflectancia %2)")
                                 .arg(value, QLocale().toString(-8.888, 'f', 3))
                           : value;
}
