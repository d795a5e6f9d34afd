#include "SceneLoader.h"

#include "SceneDrawing.h"
#include "controls/PassingNotice.h"
#include "scene/MemoryBudget.h"
#include "scene/readers/ReaderModule.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <limits>
#include <new>
#include <thread>
#include <utility>

namespace
{
// A load shorter than this shows no progress dialog.
constexpr int kProgressDelayMs = 500;
} // namespace

// What a load's thread writes; the window reads it once the thread has ended.
struct SceneLoader::Job {
    std::atomic<bool> cancel{false};
    std::atomic<bool> lessonShown{false}; // the other bands wait for it
    SceneLoad result;                     // what a failed load tells
    std::unique_ptr<QThread> thread;
    QPointer<QWidget> over; // where its progress and message show; null for the window
};

SceneLoader::SceneLoader(SceneTarget target, QWidget *window, QWidget *areaFrame,
                         const QRect &noticeRoom)
    : QObject(window), m_target(std::move(target)), m_window(window), m_areaFrame(areaFrame),
      m_noticeRoom(noticeRoom)
{
}

SceneLoader::~SceneLoader()
{
    for (const auto &[id, job] : m_jobs)
        job->cancel = true;
    for (const auto &[id, job] : m_jobs)
        job->thread->wait();
}

void SceneLoader::load(const SceneRequest &request, QWidget *over)
{
    if (m_current) // a newer request replaces the one under way
        m_jobs.at(m_current)->cancel = true;
    stopGrowing();
    const quint64 id = ++m_lastId;
    Job &job = *m_jobs.emplace(id, std::make_unique<Job>()).first->second;
    job.over = over;
    m_current = id;

    if (!m_progress) {
        m_progress = new QProgressDialog(tr("Leyendo las bandas de la escena…"), tr("Cancelar"), 0,
                                         100, m_window);
        m_progress->setWindowTitle(tr("Abrir escena"));
        m_progress->setAutoClose(false);
        m_progress->setAutoReset(false);
        // Shown only by the timer below: the dialog's own guess, made from the
        // first percent read, would show it for loads that end well within
        // the delay.
        m_progress->setMinimumDuration(std::numeric_limits<int>::max());
        connect(m_progress, &QProgressDialog::canceled, this, &SceneLoader::cancel);
    }
    // Over the dialog the request came from: that dialog, window-modal,
    // blocks the main window's other dialogs, not its own.
    QWidget *host = over ? over : m_window;
    if (m_progress->parentWidget() != host)
        m_progress->setParent(host, m_progress->windowFlags());
    m_progress->setValue(0);
    // Runs on the loading thread: it posts the percent to this object, which
    // outlives the thread, and touches nothing else.
    const SceneProgress onProgress = [this, id](int percent) {
        QMetaObject::invokeMethod(
            this, [this, id, percent] { progressed(id, percent); }, Qt::QueuedConnection);
    };
    // The composite on screen when the load ends is most likely the one on
    // screen now; any other is made when shown. What the thread reads comes
    // here as values, posted to this object; it reaches the area only if
    // this is still the load it shows.
    const auto post = [this](auto call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    };
    const DrawingTargets targets = m_target.drawingTargets();
    GrowingLoad growing;
    growing.largeViews = targets.largeViews;
    growing.lessonRead = [this, id, post, &job, targets](std::shared_ptr<const Scene> scene) {
        if (job.cancel)
            return;
        SceneDrawing drawing = drawScene(*scene, targets);
        post([this, id, scene = std::move(scene), drawing = std::move(drawing)]() mutable {
            lessonRead(id, std::move(scene), std::move(drawing));
        });
    };
    growing.bandRead = [this, id, post, &job, targets](const SceneBand &band) {
        if (job.cancel)
            return;
        // Scaled here, so that a box given this band later draws it at once.
        BandDrawing drawing = drawBand(band.image, targets);
        post([this, id, band, drawing = std::move(drawing)]() mutable {
            otherBandRead(id, band, std::move(drawing));
        });
    };
    // Two cores share the lesson's drawing with the other bands' reading:
    // those wait until the window has drawn it, or 2 s at most.
    growing.untilLessonShown = [&job] {
        for (int waited = 0; waited < 400 && !job.lessonShown.load() && !job.cancel.load();
             ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    growing.bandDropped = [this, id, post](const SceneError &error) {
        post([this, id, error] {
            if (id != m_growing)
                return;
            m_dropped << error.message;
            if (error.file.isEmpty()) // none of the others will come
                m_target.bandsComing({});
            else
                m_target.bandDropped(m_comingOf.value(error.file));
        });
    };
    m_comingOf.clear();
    for (const BandSource &band : request.bands)
        if (band.isSet() && band.role == BandRole::None)
            m_comingOf.insert(band.path, band.number);
    job.thread.reset(
        QThread::create([&job, request, open = m_opener, onProgress, growing]() mutable {
            // The readers' module (and the libraries it brings) loads here, the
            // first time, not on the window's thread: a scene named on the
            // command line would otherwise hold the window's first paint.
            if (!open) {
                const SceneReaderFunctions *readers = sceneReaders(&job.result.error.message);
                if (!readers)
                    return;
                open = readers->openBandReader;
            }
            // Out of memory here, or in a band's read, is told and the thread
            // ends as any failed load does.
            try {
                job.result = loadScene(request, job.cancel, onProgress, open, growing);
            } catch (const std::bad_alloc &) {
                job.result = {};
                job.result.error.message = ranOutOfMemory(request);
            }
        }));
    connect(job.thread.get(), &QThread::finished, this, [this, id] { threadEnded(id); });
    job.thread->start();
    // The dialog shows itself after the delay if the load is still running.
    QTimer::singleShot(kProgressDelayMs, m_progress, [this, id] {
        if (m_current == id && m_progress && !m_progress->isVisible() && !m_jobs.at(id)->cancel)
            m_progress->show();
    });
}

void SceneLoader::cancel()
{
    if (m_current)
        m_jobs.at(m_current)->cancel = true;
    stopGrowing();
}

// The background reading of the scene on screen stops; what it read stays.
void SceneLoader::stopGrowing()
{
    if (!m_growing)
        return;
    m_jobs.at(m_growing)->cancel = true;
    m_growing = 0;
    m_dropped.clear();
    m_target.bandsComing({});
    emit otherBandsEnded();
}

void SceneLoader::lessonRead(quint64 id, std::shared_ptr<const Scene> scene, SceneDrawing drawing)
{
    if (id != m_current || m_jobs.at(id)->cancel)
        return; // replaced or cancelled meanwhile
    m_current = 0;
    m_growing = id;
    // The metadata it could not trust is told with the bands it could not read.
    m_dropped = scene->notes;
    if (m_progress)
        m_progress->hide();
    m_target.show(std::move(scene), std::move(drawing));
    m_target.bandsComing(m_comingOf.values());
    emit loadEnded(true);
    // From a zero timer: a later turn of the event loop than the paint the
    // scene asked for.
    QTimer::singleShot(0, this, [this, id] {
        if (const auto found = m_jobs.find(id); found != m_jobs.end())
            found->second->lessonShown = true;
    });
}

void SceneLoader::otherBandRead(quint64 id, const SceneBand &band, BandDrawing drawing)
{
    if (id == m_growing)
        m_target.addBand(band, std::move(drawing));
}

void SceneLoader::progressed(quint64 id, int percent)
{
    if (id == m_current && m_progress) // not from a load since replaced
        m_progress->setValue(percent);
}

void SceneLoader::threadEnded(quint64 id)
{
    const auto found = m_jobs.find(id);
    const std::unique_ptr<Job> job = std::move(found->second);
    m_jobs.erase(found);
    job->thread->wait();   // it has left its function; let it end before it goes
    if (id == m_growing) { // the lesson is on screen: the others have all come
        m_growing = 0;
        m_target.bandsComing({});
        if (!m_dropped.isEmpty())
            notify(std::exchange(m_dropped, {}).join(QLatin1Char('\n')));
        emit otherBandsEnded();
        return;
    }
    if (id != m_current)
        return; // replaced by a newer load, or its lesson shown and stopped since
    m_current = 0;
    if (m_progress)
        m_progress->hide();
    if (job->cancel) { // cancelled, even if the reading was already done
        emit loadEnded(false);
        return;
    }
    if (!job->result.error.cancelled && !job->result.error.message.isEmpty())
        report(job->result.error.message, job->over);
    emit loadEnded(false);
}

void SceneLoader::report(const QString &line, QWidget *over, const QString &title)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    auto *box = new QMessageBox(QMessageBox::Warning, title.isEmpty() ? tr("Abrir escena") : title,
                                line, QMessageBox::Ok, over ? over : m_window);
    box->button(QMessageBox::Ok)->setText(tr("Aceptar"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void SceneLoader::notify(const QString &lines)
{
    std::fprintf(stderr, "%s\n", lines.toLocal8Bit().constData());
    showNotice(lines);
}

void SceneLoader::showNotice(const QString &text)
{
    if (!m_notice) {
        m_notice = new PassingNotice(m_areaFrame);
        m_notice->setRoom(m_noticeRoom);
    }
    m_notice->showText(text);
}

QProgressDialog *SceneLoader::progressDialog() const
{
    return m_progress;
}
