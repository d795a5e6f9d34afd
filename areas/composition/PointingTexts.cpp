#include "PointingTexts.h"

#include "SignatureProbe.h"

#include <algorithm>

QString PointingTexts::entry()
{
    return tr("Señalar con el teclado");
}

QString PointingTexts::started(bool otherPictures)
{
    return otherPictures
               ? tr("Señalar con el teclado: las flechas mueven la cruz (con Mayús, de 10 "
                    "en 10), Tab pasa a la imagen siguiente, Intro fija la firma y "
                    "Escape termina.")
               : tr("Señalar con el teclado: las flechas mueven la cruz (con Mayús, de 10 "
                    "en 10), Intro fija la firma y Escape termina.");
}

QString PointingTexts::at(QPoint pixel, const QString &probe)
{
    // The pixel counted as the table of pinned signatures counts it, from 0.
    return tr("Columna %1, fila %2.").arg(pixel.x()).arg(pixel.y()) + QLatin1Char('\n') + probe;
}

QString PointingTexts::pinned(const std::vector<QPoint> &before, const std::vector<QPoint> &after,
                              QPoint pixel)
{
    if (after.size() > before.size() && after.back() == pixel)
        return tr("Firma %1 fijada.").arg(after.size());
    if (int(before.size()) >= SignatureProbe::kMaxPins)
        return {};
    if (std::find(before.begin(), before.end(), pixel) != before.end())
        return tr("Este píxel ya tiene su firma fijada.");
    return tr("Este píxel no tiene valores que fijar.");
}

QString PointingTexts::ended()
{
    return tr("Fin de señalar con el teclado.");
}
