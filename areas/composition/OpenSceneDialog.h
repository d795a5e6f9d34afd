#pragma once

#include "scene/SceneRequest.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Abrir escena": a file for each of the three roles' bands (and, for a file
// of several bands, which of them), the band numbers the captions show, and a
// "Carpeta…" button that fills the rows from a folder. What the names tell
// comes pre-filled; "Aceptar" is usable once the three files are given. The
// dialog does not close on "Aceptar": it asks for the scene and stays, so that
// a refused file can be mended in the rows as they are; whoever loads the
// scene closes it with accept() once the scene is on screen.
class OpenSceneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OpenSceneDialog(QWidget *parent = nullptr);

    // Fills the rows from a search over files or folders; `note` is shown
    // above the rows (why the dialog opened instead of the scene).
    void fill(const SceneRequest &request, const QString &note = {});
    // Fills the rows from a folder, as "Carpeta…" does.
    void fillFromFolder(const QString &folder);

    // What the rows say: the three roles' bands, in the order of the roles.
    SceneRequest request() const;

signals:
    // "Aceptar": open what request() says.
    void openRequested();

private:
    struct Row {
        QLineEdit *path;
        QPushButton *choose;
        QSpinBox *sample;
        QLineEdit *number;
    };

    void chooseFile(int role);
    void chooseFolder();
    void pathChanged(int role);
    void updateAccept();

    std::array<Row, 3> m_rows{}; // by role
    QLabel *m_note = nullptr;
    QPushButton *m_accept = nullptr;
    SceneRequest m_filled; // the last fill, for the scene's name and sensor
};
