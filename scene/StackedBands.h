#pragma once

#include "SceneRequest.h"

#include <QList>
#include <QString>
#include <span>

// A file of several bands, as GIS programs export a scene's bands in one
// file, says nothing of which band each one is. Where their count is that of
// a sensor's set, the likely orders are proposed, and the teacher picks one
// knowing that it is assumed.

struct StackOrder {
    // TM stands for ETM+ too: their bands share numbers and parts.
    Sensor sensor = Sensor::Unknown;
    // Spanish source text in the "StackedBands" context: "TM/ETM+ 1–5 y 7".
    const char *source = "";
    // The sensor's band numbers, in the file's order.
    std::span<const char *const> numbers;

    // The order as the dialog names it, in the program's language.
    QString description() const;
};

// The orders proposed for a file of `count` bands, the likeliest first: those
// of the sensor the file's name tells (see sensorOfFileName()) come first.
// None where the count is that of no sensor's set.
QList<StackOrder> stackOrders(int count, const QString &path);

// The request for a file's bands in an order: each band that composites use,
// numbered and given its part as the order's sensor has it, in the file's
// order (the sensor's thermal bands are left out). The sensor is the order's,
// made ETM+ where the order is TM's and the file's name tells ETM+; the name
// is the file's.
SceneRequest stackedRequest(const QString &path, const StackOrder &order);
