#pragma once

#include "scene/SceneRequest.h"
#include "scene/StackedBands.h"

#include <QDialog>
#include <optional>

class BandFileRows;
class QLabel;
class QPushButton;
class StackOrderChoice;

// "Abrir escena": the bands to open, a row each (a file and, for a file of
// several bands, which of them, and the band number the captions show), and a
// "Carpeta…" button that fills the rows from a folder. The first three rows
// propose the lesson's bands (red, near infrared, short-wave infrared); below
// them, one row for each other band of the product filled in. What the names
// tell comes pre-filled; "Aceptar" is usable once three rows have a file, so
// a product without one of the lesson's bands opens too. The dialog does not
// close on "Aceptar": it asks for the scene and stays, so that a refused file
// can be mended in the rows as they are; whoever loads the scene closes it
// with accept() once the scene is on screen.
//
// A file of several bands (as GIS programs export a scene) shows how many it
// holds; where the count is that of a sensor's set, the likely orders are
// offered as assumed (StackOrderChoice), and the one chosen fills the rows
// with the file's red, near-infrared and short-wave infrared bands and opens
// every band of the file, numbered by it. Files are looked at on a worker
// thread, header only (BandFileRows): the window never waits on a slow disk.
class OpenSceneDialog : public QDialog
{
    Q_OBJECT

public:
    explicit OpenSceneDialog(QWidget *parent = nullptr);
    ~OpenSceneDialog() override;

    // Fills the rows from a search over files or folders; `note` is shown
    // above the rows (why the dialog opened instead of the scene).
    void fill(const SceneRequest &request, const QString &note = {});
    // Fills the rows from a folder, as "Carpeta…" does.
    void fillFromFolder(const QString &folder);

    // What the rows say: the lesson's rows by role, then the product's other
    // bands, those with a file; under an order of a file of several bands,
    // all that file's bands.
    SceneRequest request() const;

    // Whether a file of the rows is still being looked at.
    bool isInspecting() const;

signals:
    // "Aceptar": open what request() says.
    void openRequested();

private:
    void chooseFile(int row);
    void chooseFolder();
    void pathChanged(int row);
    void takePath(int row);
    void inspected(int row);
    void showStack(const QString &path, int bands);
    void hideStackIfUnused();
    void orderChosen();
    std::optional<StackOrder> orderInForce() const;
    void updateFields();
    void updateAccept();
    void fitHeight();

    BandFileRows *m_rows = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_accept = nullptr;
    SceneRequest m_filled; // the last fill, for the scene's name and sensor
    StackOrderChoice *m_stack = nullptr;
};
