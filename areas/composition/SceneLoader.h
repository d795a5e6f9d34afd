#pragma once

#include "SceneDrawing.h"
#include "SceneTarget.h"
#include "scene/Scene.h"
#include "scene/SceneRequest.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

class PassingNotice;
class QProgressDialog;
class QWidget;

// Loads a teacher's own scene on a thread of its own, then shows it in the
// composition area (through `target`): the lesson's three bands first, then, in the background,
// the scene's other bands, which the area offers as they arrive. A load that
// takes more than half a second to show its lesson shows its progress with
// "Cancelar". A newer load replaces the one under way, which is cancelled
// and kept until its thread has ended. A failed or cancelled load leaves the
// scene on screen as it was; a failure is told in a message and on standard
// error. A scene that opened has nothing to answer: once the background
// ends, the other bands that could not be read and the products' metadata
// files that could not be trusted are told in a passing notice over the area
// and on standard error. The loading threads touch no object of the window:
// what they read comes back by queued calls, with the identity of its load.
class SceneLoader : public QObject
{
    Q_OBJECT

public:
    // `window` parents the progress dialog and the messages; the notices
    // show over `noticeRoom` of `areaFrame`, the composition area's part of
    // it (where they cover no control: the composite's place).
    SceneLoader(SceneTarget target, QWidget *window, QWidget *areaFrame, const QRect &noticeRoom);
    // Cancels every load whose thread still runs and waits for it.
    ~SceneLoader() override;

    // Reads the bands off the UI thread, then shows the scene. The progress
    // and a failure's message show over `over` where it is given (the dialog
    // the request came from, which stays open meanwhile), else over the window.
    void load(const SceneRequest &request, QWidget *over = nullptr);
    // Cancels the load under way, if any; it ends with loadEnded(false).
    // Reading the other bands in the background stops too, keeping those
    // already read.
    void cancel();
    bool isLoading() const { return m_current != 0; }
    // Whether the scene on screen still has bands being read.
    bool isReadingOtherBands() const { return m_growing != 0; }
    // Loads whose threads have not ended: the one under way, and those
    // replaced by it that are still stopping.
    int runningLoads() const { return int(m_jobs.size()); }
    // The progress dialog of the last load (shown only if it takes a while).
    QProgressDialog *progressDialog() const;

    // Tells what went wrong in opening a scene: in a message over `over`
    // (else the window) and on standard error. The message is titled
    // "Abrir escena" unless given a `title` of its own (the window's other
    // file work, saving, tells its failures here too).
    void report(const QString &line, QWidget *over = nullptr, const QString &title = {});
    // Tells what a scene that opened all the same could not use: in a notice
    // over the area, which asks for nothing and takes no keyboard, and on
    // standard error.
    void notify(const QString &lines);
    // Shows `text` in that notice alone: a passing word on the area's work.
    void showNotice(const QString &text);

    // Opens the band files with `open` instead of the readers' module; null
    // goes back to the module. For tests.
    void setBandOpener(BandOpener open) { m_opener = open; }

signals:
    // A load ended: the scene is on screen, or it failed or was cancelled.
    // Not emitted for a load replaced by a newer one.
    void loadEnded(bool shown);
    // The scene on screen has all the bands it will have: the reading of
    // the others ended, was cancelled or was replaced.
    void otherBandsEnded();

private:
    struct Job;
    void progressed(quint64 id, int percent);
    void lessonRead(quint64 id, std::shared_ptr<const Scene> scene, SceneDrawing drawing);
    void otherBandRead(quint64 id, const SceneBand &band, BandDrawing drawing);
    void threadEnded(quint64 id);
    void stopGrowing();

    SceneTarget m_target;
    QWidget *m_window;
    QWidget *m_areaFrame;
    QRect m_noticeRoom;
    PassingNotice *m_notice = nullptr; // made at the first notice
    BandOpener m_opener = nullptr;
    std::map<quint64, std::unique_ptr<Job>> m_jobs; // by identity: every load whose thread runs
    quint64 m_current = 0;                          // the load under way; 0 for none
    quint64 m_growing = 0; // the load whose lesson is on screen, reading the others; 0 for none
    QStringList m_dropped; // what it could not read, told when it ends
    QHash<QString, QString> m_comingOf; // the last load's other bands: number by file
    quint64 m_lastId = 0;
    QPointer<QProgressDialog> m_progress;
};
