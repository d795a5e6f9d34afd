#pragma once

#include "scene/SensorBands.h"

#include <QScrollArea>
#include <QString>
#include <QtGlobal>
#include <vector>

struct BandFileInfo;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// A band's row: its name above its file, the file's band and the band number
// the captions show; what is known of the file it names.
struct BandFileRow {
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

// The rows of "Abrir escena", two lines to a band so that the dialog is no
// wider than the window in any language; a product's many bands scroll. Each
// row's file is looked at on a worker thread, header only, for how many bands
// it holds: the window never waits on a slow disk.
class BandFileRows : public QScrollArea
{
    Q_OBJECT

public:
    explicit BandFileRows(QWidget *parent = nullptr);
    ~BandFileRows() override;

    // A band's two lines at the end. The lesson's rows take their accessible
    // names from the role; the others from `title`, the band's.
    void add(BandRole role, const QString &title);
    // Back to the lesson's three rows.
    void removeOthers();

    // The lesson's three by role, then the others.
    std::vector<BandFileRow> &rows() { return m_rows; }
    const std::vector<BandFileRow> &rows() const { return m_rows; }

    // Looks at the row's file anew, for how many bands it holds; inspected()
    // tells when the look ends.
    void inspect(int index);
    // Whether a file of the rows is still being looked at.
    bool isInspecting() const;
    // How many rows name a file.
    int filled() const;

    // The rows' height: up to five of them, the lesson's three and two more,
    // before they scroll; their width stays.
    void fit();

signals:
    void chooseClicked(int index);
    // The teacher ended an edit of a row's file name.
    void pathEdited(int index);
    void pathTextChanged();
    // A look at the row's file ended; its bands are known.
    void inspected(int index);

private:
    void takeInspected(int index, quint64 ticket, const BandFileInfo &info);

    std::vector<BandFileRow> m_rows;
    QGridLayout *m_grid = nullptr;
};
