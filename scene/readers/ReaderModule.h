#pragma once

#include "BandReader.h"

#include <QString>
#include <QtGlobal>
#include <string_view>

// The format readers bring libtiff and OpenJPEG with them. They live in a
// module of their own, loaded the first time a scene is opened, so that the
// program starts exactly as fast as it did without them. The program reaches
// them only through this table.

// The table's members, written once: the layout check below hashes this text.
#define VISTRAL_READER_TABLE_MEMBERS                                                               \
    std::unique_ptr<BandReader> (*openBandReader)(const QString &path, QString *error,             \
                                                  Opening opening);

struct SceneReaderFunctions {
    int version;
    quint64 layout; // readerTableLayout() of the build that made the table
    VISTRAL_READER_TABLE_MEMBERS
};

inline constexpr int kSceneReadersVersion = 3;
inline constexpr const char *kSceneReadersEntry = "vistral_scene_readers";

// A module built from another layout of the table, or of the types it hands
// over, must not be called into even when its version number was not raised:
// the layout is the table's size and a hash of its members' text and of the
// sizes of those types, computed at compile time on both sides.
constexpr quint64 readerTableLayout(std::size_t tableSize, std::string_view members)
{
    quint64 hash = 14695981039346656037ull; // FNV-1a
    const auto mix = [&hash](quint64 byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const char c : members)
        mix(quint64(static_cast<unsigned char>(c)));
    for (const std::size_t size :
         {tableSize, sizeof(BandReader), sizeof(RasterHeader), sizeof(BandValues), sizeof(QString)})
        mix(quint64(size));
    return hash;
}
#define VISTRAL_READER_TABLE_TEXT_(...) #__VA_ARGS__
#define VISTRAL_READER_TABLE_TEXT(members) VISTRAL_READER_TABLE_TEXT_(members)
inline constexpr quint64 kSceneReadersLayout = readerTableLayout(
    sizeof(SceneReaderFunctions), VISTRAL_READER_TABLE_TEXT(VISTRAL_READER_TABLE_MEMBERS));

// The module's functions, loaded once (from any thread) from beside the
// program or where the package installs it; null when the module cannot be
// found or loaded or is of another version or layout, with `error` saying why.
const SceneReaderFunctions *sceneReaders(QString *error = nullptr);

// The same from one given file, not remembered.
const SceneReaderFunctions *loadSceneReaders(const QString &file, QString *error);
