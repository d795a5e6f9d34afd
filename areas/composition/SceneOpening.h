#pragma once

#include "scene/SceneRequest.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class CompositionArea;
class OpenSceneDialog;
class QAction;
class QMenu;
class QProgressDialog;
class QThread;
class QWidget;

// Opening a teacher's own scene, and the composition area's menu: "Abrir
// escena…", "Guardar la composición como imagen…", "Copiar la composición"
// and "Volver a la escena de Olinda". Loads run on a thread of their own; a
// load that takes more than half a second shows its progress with
// "Cancelar". A failed or cancelled load leaves the scene on screen as it
// was; a failure is told in a message and on standard error.
class SceneOpening : public QObject
{
    Q_OBJECT

public:
    // `window` parents the dialogs and holds the shortcuts; the menu opens on
    // `areaFrame` and its children.
    SceneOpening(CompositionArea &area, QWidget *window, QWidget *areaFrame);
    ~SceneOpening() override;

    QAction *openAction() const { return m_open; }
    QAction *saveAction() const { return m_save; }
    QAction *copyAction() const { return m_copy; }
    QAction *olindaAction() const { return m_olinda; }
    // "Ver en grande": the picture the menu was opened on, else the composite
    // if one is shown, else the first band.
    QAction *largeViewAction() const { return m_large; }

    // Files and folders (a drop, the command line): opened at once where the
    // names tell the three bands, else the dialog, pre-filled.
    void openPaths(const QStringList &paths);
    // The dialog "Abrir escena", pre-filled with `request`.
    OpenSceneDialog *openDialog(const SceneRequest &request = {}, const QString &note = {});
    // Reads the bands off the UI thread, then shows the scene.
    void load(const SceneRequest &request);
    bool isLoading() const { return m_job != nullptr; }
    // The progress dialog of the last load (shown only if it takes a while).
    QProgressDialog *progressDialog() const;

    // The composite on screen as a PNG at its working size; false if none is
    // shown or it could not be written.
    bool saveComposite(const QString &path);
    void copyComposite();
    void returnToOlinda();

    // Pops the area's menu up at a point of the screen.
    QMenu *popUpMenu(const QPoint &globalPos);

signals:
    // A load ended: the scene is on screen, or it failed or was cancelled.
    void loadEnded(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Job;
    void loadEnd(const std::shared_ptr<Job> &job);
    void report(const QString &line);
    void saveCompositeAs();
    void updateActions();
    QString compositeFileName() const;

    CompositionArea &m_area;
    QWidget *m_window;
    QWidget *m_areaFrame;
    QAction *m_open, *m_save, *m_copy, *m_olinda, *m_large;
    int m_largeTarget = 0;      // what "Ver en grande" opens, chosen when the menu pops up
    std::shared_ptr<Job> m_job; // the load under way, if any
    QPointer<QProgressDialog> m_progress;
    QPointer<QMenu> m_menu;
};
