#pragma once

#include "scene/SceneRequest.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class OpenSceneDialog;
class QWidget;
class SceneLoader;

// How a scene gets opened: from files and folders (a drop, the command line)
// or through the dialog "Abrir escena", its load run by `loader`. A dialog
// stays open while its scene loads and after a failure, and closes once the
// scene is on screen.
class SceneOpener : public QObject
{
    Q_OBJECT

public:
    // `window` parents the dialogs.
    SceneOpener(SceneLoader &loader, QWidget *window, QObject *parent = nullptr);

    // Opened at once where the names tell the three bands, else the dialog,
    // pre-filled.
    void openPaths(const QStringList &paths);
    // The dialog, pre-filled with `request`; cancelling it also cancels its load.
    OpenSceneDialog *openDialog(const SceneRequest &request = {}, const QString &note = {});

private:
    SceneLoader &m_loader;
    QWidget *m_window;
    QPointer<OpenSceneDialog> m_loadingFrom; // the dialog whose load is under way, if any
};
