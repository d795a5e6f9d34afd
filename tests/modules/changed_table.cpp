// A readers' module as a build with another layout of the function table
// would make it: the same version number, the members in another order and
// one more. The program must refuse it rather than call into it.
#include "scene/readers/ReaderModule.h"

namespace
{

#define CHANGED_TABLE_MEMBERS                                                                      \
    void (*registerGeoTiffTags)();                                                                 \
    std::unique_ptr<BandReader> (*openBandReader)(const QString &path, QString *error,             \
                                                  Opening opening);

struct ChangedTable {
    int version;
    quint64 layout;
    CHANGED_TABLE_MEMBERS
};

} // namespace

extern "C" Q_DECL_EXPORT const ChangedTable *vistral_scene_readers()
{
    static const ChangedTable functions{
        kSceneReadersVersion,
        readerTableLayout(sizeof(ChangedTable), VISTRAL_READER_TABLE_TEXT(CHANGED_TABLE_MEMBERS)),
        &registerGeoTiffTags,
        &openBandReader,
    };
    return &functions;
}
