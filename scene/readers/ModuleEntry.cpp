// The entry of the module that holds the format readers (see ReaderModule.h).
#include "ReaderModule.h"

extern "C" Q_DECL_EXPORT const SceneReaderFunctions *vistral_scene_readers()
{
    static const SceneReaderFunctions functions{
        kSceneReadersVersion,
        kSceneReadersLayout,
        &openBandReader,
    };
    return &functions;
}
