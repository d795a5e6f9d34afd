#pragma once

#include "scene/Scene.h"
#include "scene/SceneRequest.h"

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

class CompositionArea;
class QProgressDialog;
class QWidget;

// Loads a teacher's own scene on a thread of its own, then shows it in the
// composition area. A load that takes more than half a second shows its
// progress with "Cancelar". A newer load replaces the one under way, which is
// cancelled and kept until its thread has ended. A failed or cancelled load
// leaves the scene on screen as it was; a failure is told in a message and on
// standard error. The loading threads touch no object of the window: progress
// comes back as numbers by a queued call, with the identity of its load.
class SceneLoader : public QObject
{
    Q_OBJECT

public:
    // `window` parents the progress dialog and the messages.
    SceneLoader(CompositionArea &area, QWidget *window);
    // Cancels every load whose thread still runs and waits for it.
    ~SceneLoader() override;

    // Reads the bands off the UI thread, then shows the scene. The progress
    // and a failure's message show over `over` where it is given (the dialog
    // the request came from, which stays open meanwhile), else over the window.
    void load(const SceneRequest &request, QWidget *over = nullptr);
    // Cancels the load under way, if any; it ends with loadEnded(false).
    void cancel();
    bool isLoading() const { return m_current != 0; }
    // Loads whose threads have not ended: the one under way, and those
    // replaced by it that are still stopping.
    int runningLoads() const { return int(m_jobs.size()); }
    // The progress dialog of the last load (shown only if it takes a while).
    QProgressDialog *progressDialog() const;

    // Tells what went wrong in opening a scene: in a message over `over`
    // (else the window) and on standard error.
    void report(const QString &line, QWidget *over = nullptr);

    // Opens the band files with `open` instead of the readers' module; null
    // goes back to the module. For tests.
    void setBandOpener(BandOpener open) { m_opener = open; }

signals:
    // A load ended: the scene is on screen, or it failed or was cancelled.
    // Not emitted for a load replaced by a newer one.
    void loadEnded(bool shown);

private:
    struct Job;
    void progressed(quint64 id, int percent);
    void threadEnded(quint64 id);

    CompositionArea &m_area;
    QWidget *m_window;
    BandOpener m_opener = nullptr;
    std::map<quint64, std::unique_ptr<Job>> m_jobs; // by identity: every load whose thread runs
    quint64 m_current = 0;                          // the load under way; 0 for none
    quint64 m_lastId = 0;
    QPointer<QProgressDialog> m_progress;
};
