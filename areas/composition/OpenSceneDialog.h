#pragma once

#include "scene/SceneRequest.h"
#include "scene/StackedBands.h"

#include <QDialog>
#include <QList>
#include <array>
#include <optional>

struct BandFileInfo;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QWidget;

// "Abrir escena": a file for each of the three roles' bands (and, for a file
// of several bands, which of them), the band numbers the captions show, and a
// "Carpeta…" button that fills the rows from a folder. What the names tell
// comes pre-filled; "Aceptar" is usable once the three files are given. The
// dialog does not close on "Aceptar": it asks for the scene and stays, so that
// a refused file can be mended in the rows as they are; whoever loads the
// scene closes it with accept() once the scene is on screen.
//
// A file of several bands (as GIS programs export a scene) shows how many it
// holds; where the count is that of a sensor's set, the likely orders are
// offered as assumed, and the one chosen fills the rows with the file's
// red, near-infrared and short-wave infrared bands and opens every band of
// the file, numbered by it. Files are looked at on a worker thread, header
// only: the window never waits on a slow disk.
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

    // What the rows say: the three roles' bands, in the order of the roles;
    // under an order of a file of several bands, all that file's bands.
    SceneRequest request() const;

    // Whether a file of the rows is still being looked at.
    bool isInspecting() const;

signals:
    // "Aceptar": open what request() says.
    void openRequested();

private:
    struct Row {
        QLineEdit *path;
        QPushButton *choose;
        QSpinBox *sample;
        QLineEdit *number;
        QString inspected;      // the path whose bands the row shows, or is looking at
        int bands = 1;          // how many that file holds; 0 while it is looked at
        quint64 ticket = 0;     // the latest look, so that an older one is not taken
        bool fromOrder = false; // filled by an order, not by the teacher
    };

    void chooseFile(int role);
    void chooseFolder();
    void pathChanged(int role);
    void takePath(int role);
    void inspect(int role);
    void inspected(int role, quint64 ticket, const BandFileInfo &info);
    void showStack(const QString &path, int bands);
    void hideStackIfUnused();
    void orderChosen();
    void leaveBrokenOrder();
    std::optional<StackOrder> orderInForce() const;
    void updateFields();
    void updateAccept();
    void fitHeight();

    std::array<Row, 3> m_rows{}; // by role
    QLabel *m_note = nullptr;
    QPushButton *m_accept = nullptr;
    SceneRequest m_filled; // the last fill, for the scene's name and sensor

    // The file of several bands the rows name, and the orders proposed for it.
    QWidget *m_stack = nullptr;
    QLabel *m_stackCount = nullptr;
    QWidget *m_orderLine = nullptr;
    QComboBox *m_orders = nullptr;
    QLabel *m_noOrder = nullptr;
    QTreeWidget *m_stackBands = nullptr;
    QString m_stackPath;
    int m_stackSize = 0;
    QList<StackOrder> m_stackOrders;
};
