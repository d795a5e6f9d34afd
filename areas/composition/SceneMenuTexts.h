#pragma once

#include "scene/BandIndices.h"

#include <QString>
#include <QStringList>

// The words of the composition area's menu entries that depend on the scene.

// What an entry adds to its text for the bands it lacks: those the product
// lacks as missing, those in `coming` as still being read.
QString withMissing(const QString &text, const QStringList &missing, const QStringList &coming);

// An index picture's entry, with what it shows: "NDVI (vegetación)".
QString indexEntryText(IndexKind kind);
