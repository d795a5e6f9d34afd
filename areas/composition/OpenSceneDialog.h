#pragma once

#include "scene/SceneRequest.h"
#include "scene/StackedBands.h"

#include <QDialog>
#include <optional>
#include <vector>

struct BandFileInfo;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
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
// thread, header only: the window never waits on a slow disk.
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
    struct Row {
        BandRole role = BandRole::None; // the lesson's rows; None for the others
        QLabel *label = nullptr;
        QLineEdit *path = nullptr;
        QPushButton *choose = nullptr;
        QSpinBox *sample = nullptr;
        QLineEdit *number = nullptr;
        QString inspected;      // the path whose bands the row shows, or is looking at
        int bands = 1;          // how many that file holds; 0 while it is looked at
        quint64 ticket = 0;     // the latest look, so that an older one is not taken
        bool fromOrder = false; // filled by an order, not by the teacher
    };

    void addRow(BandRole role, const QString &title);
    void removeOtherRows();
    void chooseFile(int row);
    void chooseFolder();
    void pathChanged(int row);
    void takePath(int row);
    void inspect(int row);
    void inspected(int row, quint64 ticket, const BandFileInfo &info);
    void showStack(const QString &path, int bands);
    void hideStackIfUnused();
    void orderChosen();
    std::optional<StackOrder> orderInForce() const;
    void updateFields();
    void updateAccept();
    void fitHeight();

    std::vector<Row> m_rows; // the lesson's three by role, then the others
    QGridLayout *m_grid = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_accept = nullptr;
    SceneRequest m_filled; // the last fill, for the scene's name and sensor
    StackOrderChoice *m_stack = nullptr;
};
