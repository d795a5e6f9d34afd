#include "ReaderModule.h"

#include "ReaderTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMutex>

namespace
{

// Beside the program in a build tree (tests and tools one folder below), else
// where the package installs it.
QStringList moduleFolders()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here, here + QStringLiteral("/.."), QStringLiteral(VISTRAL_MODULE_DIR)};
}

// Null with `why` set when the file is no module of this build.
const SceneReaderFunctions *resolve(const QString &file, QString *why)
{
    // The library stays loaded after the QLibrary goes: the readers it made
    // hold its code until the end.
    QLibrary library(file);
    using Entry = const SceneReaderFunctions *(*)();
    const auto entry = reinterpret_cast<Entry>(library.resolve(kSceneReadersEntry));
    if (!entry) {
        *why = library.errorString();
        return nullptr;
    }
    const SceneReaderFunctions *found = entry();
    if (!found || found->version != kSceneReadersVersion || found->layout != kSceneReadersLayout) {
        *why = QStringLiteral("%1: another version of the module").arg(library.fileName());
        return nullptr;
    }
    return found;
}

QString missingModule(const QStringList &tried)
{
    return ReaderTexts::tr("No se encuentra el módulo de lectura de bandas "
                           "(vistral-scene-readers): %1. Instale de nuevo el programa.")
        .arg(tried.join(QStringLiteral("; ")));
}

} // namespace

const SceneReaderFunctions *loadSceneReaders(const QString &file, QString *error)
{
    QString why;
    const SceneReaderFunctions *functions = resolve(file, &why);
    if (!functions && error)
        *error = missingModule({why});
    return functions;
}

const SceneReaderFunctions *sceneReaders(QString *error)
{
    static QMutex mutex;
    static const SceneReaderFunctions *functions = nullptr;
    static QString failure;
    const QMutexLocker lock(&mutex);
    if (!functions && failure.isEmpty()) {
        QStringList tried;
        for (const QString &folder : moduleFolders()) {
            QString why;
            functions =
                resolve(QDir(folder).filePath(QStringLiteral("vistral-scene-readers")), &why);
            if (functions)
                break;
            tried << why;
        }
        if (!functions)
            failure = missingModule(tried);
    }
    if (!functions && error)
        *error = failure;
    return functions;
}
