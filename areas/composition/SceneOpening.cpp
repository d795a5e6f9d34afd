#include "SceneOpening.h"

#include "CompositionArea.h"
#include "OpenSceneDialog.h"
#include "scene/Scene.h"
#include "scene/readers/ReaderModule.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <limits>

namespace
{
// A load shorter than this shows no progress dialog.
constexpr int kProgressDelayMs = 500;
} // namespace

struct SceneOpening::Job {
    std::atomic<bool> cancel{false};
    SceneLoad result;
    SceneDrawing drawing; // the result's bands scaled for the boxes
    QThread *thread = nullptr;
};

SceneOpening::SceneOpening(CompositionArea &area, QWidget *window, QWidget *areaFrame)
    : QObject(window), m_area(area), m_window(window), m_areaFrame(areaFrame)
{
    m_open = new QAction(tr("Abrir escena…"), this);
    m_open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_save = new QAction(tr("Guardar la composición como imagen…"), this);
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_copy = new QAction(tr("Copiar la composición"), this);
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_olinda = new QAction(tr("Volver a la escena de Olinda"), this);
    m_large = new QAction(tr("Ver en grande"), this);
    connect(m_large, &QAction::triggered, this, [this] { m_area.openLargeView(m_largeTarget); });
    for (QAction *action : {m_open, m_save, m_copy, m_olinda})
        action->setShortcutContext(Qt::WindowShortcut);
    m_window->addActions({m_open, m_save, m_copy, m_olinda});
    connect(m_open, &QAction::triggered, this, [this] { openDialog(); });
    connect(m_save, &QAction::triggered, this, &SceneOpening::saveCompositeAs);
    connect(m_copy, &QAction::triggered, this, &SceneOpening::copyComposite);
    connect(m_olinda, &QAction::triggered, this, &SceneOpening::returnToOlinda);
    m_area.setCompositeShownListener([this](bool) { updateActions(); });
    m_areaFrame->installEventFilter(this);
    updateActions();
}

SceneOpening::~SceneOpening()
{
    if (m_job) {
        m_job->cancel = true;
        m_job->thread->wait();
    }
}

void SceneOpening::updateActions()
{
    const bool shown = !m_area.shownComposite().isNull();
    m_save->setEnabled(shown);
    m_copy->setEnabled(shown);
    m_olinda->setEnabled(m_area.scene() != nullptr);
}

void SceneOpening::openPaths(const QStringList &paths)
{
    QStringList absolute;
    bool onlyFiles = true;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        absolute << info.absoluteFilePath();
        onlyFiles = onlyFiles && !info.isDir();
    }
    BandSearch search = searchBands(absolute);
    switch (search.outcome) {
    case BandSearch::Complete:
        load(search.request);
        break;
    case BandSearch::Partial:
    case BandSearch::SeveralProducts:
        openDialog(search.request, search.message);
        break;
    case BandSearch::NothingRecognisable:
        if (!onlyFiles || absolute.size() > 3) {
            report(search.message);
            break;
        }
        // Files named in no known way: put them in the rows in their order.
        for (int role = 0; role < int(absolute.size()); ++role)
            search.request.bands[role].path = absolute[role];
        openDialog(search.request);
        break;
    }
}

OpenSceneDialog *SceneOpening::openDialog(const SceneRequest &request, const QString &note)
{
    auto *dialog = new OpenSceneDialog(m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->fill(request, note);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { load(dialog->request()); });
    dialog->open();
    return dialog;
}

void SceneOpening::load(const SceneRequest &request)
{
    QString error;
    const SceneReaderFunctions *readers = sceneReaders(&error);
    if (!readers) {
        report(error);
        emit loadEnded(false);
        return;
    }
    if (m_job) // a newer request replaces the one under way
        m_job->cancel = true;
    auto job = std::make_shared<Job>();
    m_job = job;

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
        connect(m_progress, &QProgressDialog::canceled, this, [this] {
            if (m_job)
                m_job->cancel = true;
        });
    }
    m_progress->setValue(0);
    QPointer<QProgressDialog> progress = m_progress;
    const SceneProgress onProgress = [progress](int percent) {
        QMetaObject::invokeMethod(
            progress.data(),
            [progress, percent] {
                if (progress)
                    progress->setValue(percent);
            },
            Qt::QueuedConnection);
    };
    // The composite on screen when the load ends is most likely the one on
    // screen now; any other is made when shown.
    job->thread =
        QThread::create([job, request, readers, onProgress, targets = m_area.drawingTargets()] {
            job->result = loadScene(request, job->cancel, onProgress, readers->openBandReader);
            if (job->result && !job->cancel) {
                job->drawing = drawScene(job->result.scene->images(), targets);
            }
        });
    connect(job->thread, &QThread::finished, this, [this, job] { loadEnd(job); });
    job->thread->start();
    // The dialog shows itself after the delay if the load is still running.
    QTimer::singleShot(kProgressDelayMs, m_progress, [this, job] {
        if (m_job == job && m_progress && !m_progress->isVisible() && !job->cancel)
            m_progress->show();
    });
}

void SceneOpening::loadEnd(const std::shared_ptr<Job> &job)
{
    job->thread->deleteLater();
    if (job != m_job)
        return; // replaced by a newer load
    m_job.reset();
    if (m_progress)
        m_progress->hide();
    if (job->cancel) { // cancelled, even if the reading was already done
        emit loadEnded(false);
        return;
    }
    if (job->result) {
        m_area.showScene(job->result.scene, std::move(job->drawing));
        updateActions();
        emit loadEnded(true);
        return;
    }
    if (!job->result.error.cancelled)
        report(job->result.error.message);
    emit loadEnded(false);
}

void SceneOpening::report(const QString &line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    auto *box =
        new QMessageBox(QMessageBox::Warning, tr("Abrir escena"), line, QMessageBox::Ok, m_window);
    box->button(QMessageBox::Ok)->setText(tr("Aceptar"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

QString SceneOpening::compositeFileName() const
{
    const QString scene = m_area.scene() ? m_area.scene()->name : QStringLiteral("olinda");
    return tr("%1-composicion-%2.png").arg(scene).arg(m_area.comp());
}

bool SceneOpening::saveComposite(const QString &path)
{
    const QImage composite = m_area.shownComposite();
    return !composite.isNull() && composite.save(path, "PNG");
}

void SceneOpening::saveCompositeAs()
{
    if (m_area.shownComposite().isNull())
        return;
    QString path = QFileDialog::getSaveFileName(m_window, tr("Guardar la composición como imagen"),
                                                QDir::home().filePath(compositeFileName()),
                                                tr("Imagen PNG (*.png)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    if (!saveComposite(path))
        report(tr("No se pudo guardar la composición en %1: compruebe que la carpeta existe y "
                  "que se puede escribir en ella.")
                   .arg(QDir::toNativeSeparators(path)));
}

void SceneOpening::copyComposite()
{
    const QImage composite = m_area.shownComposite();
    if (!composite.isNull())
        QGuiApplication::clipboard()->setImage(composite);
}

void SceneOpening::returnToOlinda()
{
    if (m_job)
        m_job->cancel = true; // a load under way would replace it again
    m_area.showScene(nullptr);
    updateActions();
}

QMenu *SceneOpening::popUpMenu(const QPoint &globalPos)
{
    if (m_menu)
        return m_menu;
    updateActions();
    m_menu = new QMenu(m_window);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    m_largeTarget = m_area.largeViewTargetAt(globalPos);
    m_menu->addAction(m_large);
    m_menu->addSeparator();
    m_menu->addAction(m_open);
    m_menu->addAction(m_save);
    m_menu->addAction(m_copy);
    m_menu->addSeparator();
    m_menu->addAction(m_olinda);
    m_menu->popup(globalPos);
    return m_menu;
}

// The menu on the area's pictures and frame, and from the keyboard (the Menu
// key, Shift+F10) while one of the area's controls has the focus. Some
// windowing systems also turn the Menu key into a menu request of their own:
// both come to one menu.
bool SceneOpening::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_areaFrame)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        popUpMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        QWidget *focus = m_areaFrame->window()->focusWidget();
        if ((menuKey || shiftF10) && focus && m_areaFrame->isAncestorOf(focus)) {
            popUpMenu(focus->mapToGlobal(focus->rect().center()));
            event->accept();
            return true;
        }
    }
    return false;
}

QProgressDialog *SceneOpening::progressDialog() const
{
    return m_progress;
}
