#include "SceneReaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

namespace
{

struct SceneReaders {
    Q_DECLARE_TR_FUNCTIONS(SceneReaders)
};

// Beside the program in a build tree (tests and tools one folder below), else
// where the package installs it.
QStringList moduleFolders()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here, here + QStringLiteral("/.."), QStringLiteral(VISTRAL_MODULE_DIR)};
}

} // namespace

const SceneReaderFunctions *sceneReaders(QString *error)
{
    static QMutex mutex;
    static const SceneReaderFunctions *functions = nullptr;
    static QString failure;
    const QMutexLocker lock(&mutex);
    if (!functions && failure.isEmpty()) {
        QStringList tried;
        for (const QString &folder : moduleFolders()) {
            // The library stays loaded after the QLibrary goes: the scenes it
            // made hold its code until the end.
            QLibrary library(QDir(folder).filePath(QStringLiteral("vistral-scene-readers")));
            using Entry = const SceneReaderFunctions *(*)();
            if (const auto entry = reinterpret_cast<Entry>(library.resolve(kSceneReadersEntry))) {
                const SceneReaderFunctions *found = entry();
                if (found && found->version == kSceneReadersVersion) {
                    functions = found;
                    break;
                }
            }
            tried << library.errorString();
        }
        if (!functions)
            failure = SceneReaders::tr("No se encuentra el módulo de lectura de bandas "
                                       "(vistral-scene-readers): %1. Instale de nuevo el programa.")
                          .arg(tried.join(QStringLiteral("; ")));
    }
    if (!functions && error)
        *error = failure;
    return functions;
}
