#pragma once

#include "ProbeText.h"

#include <QPoint>
#include <QString>
#include <functional>

class AreaScenes;

// What the probe of the composition area's pictures says of the scene on
// screen: its name, the boxes' captions and values, the widest value it can
// write and, while an index is shown, the index's line (`index`).
ProbeScene areaProbeScene(const AreaScenes &scenes, const BandCaptions &captions,
                          std::function<QString(QPoint, bool)> index);
