#pragma once

#include "areas/composition/scene/Scene.h"

#include <QString>
#include <atomic>
#include <optional>

// The band readers bring libtiff and OpenJPEG with them. They live in a
// module of their own, loaded the first time a scene is opened, so that the
// program starts exactly as fast as it did without them.
struct SceneReaderFunctions {
    int version;
    SceneLoad (*loadScene)(const SceneRequest &request, const std::atomic<bool> &cancel,
                           const SceneProgress &progress);
    BandFileInfo (*inspectBandFile)(const QString &path);
    std::optional<double> (*valueAt)(const BandValues &values, int x, int y);
};

inline constexpr int kSceneReadersVersion = 1;
inline constexpr const char *kSceneReadersEntry = "vistral_scene_readers";

// The module's functions, loaded once (from any thread); null when the module
// cannot be found or loaded, with `error` saying why.
const SceneReaderFunctions *sceneReaders(QString *error = nullptr);
