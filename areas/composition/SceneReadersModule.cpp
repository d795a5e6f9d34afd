// The entry of the module that holds the band readers (see SceneReaders.h).
#include "SceneReaders.h"

extern "C" Q_DECL_EXPORT const SceneReaderFunctions *vistral_scene_readers()
{
    static const SceneReaderFunctions functions{
        kSceneReadersVersion,
        &loadScene,
        &inspectBandFile,
        [](const BandValues &values, int x, int y) { return values.valueAt(x, y); },
    };
    return &functions;
}
