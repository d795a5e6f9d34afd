#pragma once

#include "SceneDrawing.h"
#include "scene/Scene.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Where a loaded scene goes, as the window wires it to the composition area:
// what to draw the scene's pictures into, the scene once its lesson's bands
// are read, each other band as it comes, and which bands are still coming.
struct SceneTarget {
    std::function<DrawingTargets()> drawingTargets;
    std::function<void(std::shared_ptr<const Scene>, SceneDrawing)> show;
    std::function<void(const SceneBand &, BandDrawing)> addBand;
    // The numbers of the bands still being read (none: no more will come).
    std::function<void(const QStringList &)> bandsComing;
    // A band, by number, that will not come after all.
    std::function<void(const QString &)> bandDropped;
};
