#pragma once

#include "LessonBands.h"
#include "SceneRequest.h"
#include "scene/BandStretch.h"
#include "scene/Reflectance.h"
#include "scene/readers/BandReader.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A scene opened from band files: for each band its 8-bit picture (drawn by
// reflectance where the product gives it, else stretched over the band's own
// range; see Stretch.h) and the values the file holds, all on one working grid.

struct SceneBand {
    QImage image;      // Format_Grayscale8 on the working grid; no data at kNoDataLevel
    BandValues values; // same grid as image
    // Some pixel has no data: its picture's kNoDataLevel marks them (a
    // prepared picture marks none, its darkest level is a value).
    bool hasNoData = false;
    // A picture prepared for the window instead of `image` (a resource
    // path, decoded where it is drawn); empty for the bands of a load.
    QString picture;
    QString number; // band number for the captions ("4", "8A"); may be empty
    QString path;   // the file it came from
    int sample = 0; // which band of that file
    QSize fileSize; // the full size the file declares
    QSize readSize; // the size actually read (an overview or resolution level, or full)
    // The part it plays in the composites.
    BandRole role = BandRole::None;
    // How its values become reflectance, where its product says it; unknown
    // otherwise (Olinda's values, loose files).
    Reflectance reflectance;
    // Its valid values counted once, on the loading thread, for the stretches
    // the teacher may choose; null for a prepared band (counted when needed).
    std::shared_ptr<const BandHistogram> histogram;

    bool isInteger() const { return values.isInteger(); }
    std::optional<double> valueAt(int x, int y) const { return values.valueAt(x, y); }
    // The band's picture in 8-bit grey, for a composite: `image`, or the
    // prepared picture decoded now.
    QImage greyImage() const;
    // Reflectance at a working-grid pixel; nullopt where unknown or no data.
    std::optional<double> reflectanceAt(int x, int y) const
    {
        return reflectance.of(valueAt(x, y));
    }
    // Whether a working-grid pixel is drawn as no data: the file marks it so,
    // or, where the product gives reflectance, it holds the product's fill.
    bool isNoDataAt(int x, int y) const
    {
        return !valueAt(x, y) || (reflectance.isKnown() && !reflectanceAt(x, y));
    }
};

// A composite prepared for the window: its picture (a resource path) and
// the bands on its red, green and blue guns.
struct PreparedComposite {
    std::array<QString, 3> onGuns;
    QString picture;
};

struct Scene {
    QString name; // empty for the built-in scene, which the texts name themselves
    Sensor sensor = Sensor::Unknown;
    std::vector<SceneBand> bands; // in the request's order; one for each role among them
    // The load it came from: a scene that grows band by band keeps it, so a
    // picture of it is still of the same scene.
    quint64 serial = 0;
    // What the load could not trust of the products' metadata files: one
    // line each, naming the file. The bands they speak for keep their
    // file's values.
    QStringList notes;
    // Pictures prepared for the window's boxes, which they fill as drawn;
    // a load's pictures keep their proportions.
    bool picturesFillBoxes = false;
    std::vector<PreparedComposite> preparedComposites;
    // The prepared composite of these bands on red, green and blue; empty
    // where there is none and a composite is made from the bands.
    QString preparedComposite(const std::array<QString, 3> &onGuns) const;
    // The working grid.
    QSize size() const;
    // The band that plays a role; null if none does.
    const SceneBand *band(BandRole role) const;
    // The stretched pictures of the bands the boxes start with (see
    // LessonBands.h), by box: the three roles' where the scene has them.
    std::array<QImage, 3> images() const;
    // Whether each of those pictures marks no data (SceneBand::hasNoData).
    std::array<bool, 3> imagesMarkNoData() const;
    // Its bands' numbers and roles, for lessonBoxes().
    std::vector<LessonCandidate> lessonCandidates() const;
};

struct SceneError {
    QString file;    // the file concerned (empty when it is about the request)
    QString message; // one line in Spanish, naming the file, what is wrong and what is expected
    bool cancelled = false; // the load was cancelled: nothing to show
};

struct SceneLoad {
    std::shared_ptr<const Scene> scene; // set on success
    SceneError error;                   // set when scene is null
    explicit operator bool() const { return scene != nullptr; }
};

// The longest side of the working grid.
inline constexpr int kWorkingSide = 2048;

// Called with 0 to 100 from the loading thread.
using SceneProgress = std::function<void(int percent)>;

// Reads the bands of a request into a scene, any number of them, at most
// three at once. Safe to call from a worker thread (it touches no widget and
// no global state); several loads may run at once. Checks the request (three
// or more bands a composite can use, at most one for each role, no file and
// band given twice; a band without a file is left out), reads each band at most at the
// working size from the file's overviews or resolution levels where they give it, else by taking
// pixels at a regular step, and checks that the bands cover the same ground and, where their
// names tell it, come from one sensor. Stops soon after `cancel` becomes true, returning an error
// with `cancelled` set. The files are read through the
// readers' module; the second form takes the opener itself, for programs that link the readers (the
// fuzzer).
SceneLoad loadScene(const SceneRequest &request, const std::atomic<bool> &cancel,
                    const SceneProgress &progress = {});
using BandOpener = std::unique_ptr<BandReader> (*)(const QString &path, QString *error,
                                                   Opening opening);
SceneLoad loadScene(const SceneRequest &request, const std::atomic<bool> &cancel,
                    const SceneProgress &progress, BandOpener open);

// What a load that shows the lesson first tells, on its own thread, as it goes.
struct GrowingLoad {
    // Once the three roles' bands are read: the scene of those bands alone.
    std::function<void(std::shared_ptr<const Scene>)> lessonRead;
    // Then each other band, once read.
    std::function<void(const SceneBand &)> bandRead;
    // And each other band that could not be opened, read or kept: its file
    // and why. The load goes on without it.
    std::function<void(const SceneError &)> bandDropped;
    // Called on the loading thread once the lesson is handed over; returns
    // when the other bands may start, so that their reading does not slow
    // the lesson's drawing. None: they start at once.
    std::function<void()> untilLessonShown;
    // The large views open in the window that will show the scene once it
    // is on screen: what they make of it is weighed with the load.
    int largeViews = 0;
};
// The lesson first: the three bands the boxes start with (the roles', or
// those in place of a missing one) are read before the others (the
// working grid is theirs) and `progress` follows them alone; the scene of
// those three is handed over, then the others as they end. Only a role's
// band fails the load; another band that fails is dropped. Cancelled once the
// lesson was handed over, it stops and returns the bands read so far.
SceneLoad loadScene(const SceneRequest &request, const std::atomic<bool> &cancel,
                    const SceneProgress &progress, BandOpener open, const GrowingLoad &growing);

// What the dialog needs to know of a file before the load: how many bands
// it holds and its size, or the message why it cannot be a band. Reads the
// header only, so the window's thread may call it.
struct BandFileInfo {
    int bands = 0;
    QSize size;
    QString error; // empty when the file can be read
};
BandFileInfo inspectBandFile(const QString &path);
