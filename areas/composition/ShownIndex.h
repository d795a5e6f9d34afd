#pragma once

#include "IndexLegend.h"
#include "controls/PictureBox.h" // complete for the meta-object of boxMade()
#include "scene/BandIndices.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class BoxBands;
struct Scene;

// An index picture of two bands in the composite's place, in a box of its own
// made on first use at the place of the first composite, with the index's
// legend drawn over it while the legend is on. It reads the boxes' bands and
// the scene on screen, asked each time: the scene changes under it.
class ShownIndex : public QObject
{
    Q_OBJECT

public:
    ShownIndex(const PictureBox *place, const BoxBands &boxes,
               std::function<const Scene &()> scene);

    // The bands of an index the scene lacks, by number (by name where the
    // sensor is unknown); empty where it has both.
    QStringList missing(IndexKind kind) const;
    std::optional<IndexInput> input(IndexKind kind) const;
    // Shows it, made at the box's size; nothing where the scene lacks a band.
    bool show(IndexKind kind);
    std::optional<IndexKind> kind() const { return m_kind; }
    // The index on screen made again from the scene now shown; false where the
    // scene lacks its bands (it is then still shown: the caller ends it).
    bool refresh();
    void hide();
    // The index on screen over the whole working grid, made once per showing.
    QImage picture() const;
    IndexLegend legend() const;
    // The index's line for the probe at a scene pixel (or its widest); null
    // while no index is shown.
    std::function<QString(QPoint, bool)> probe() const;
    PictureBox *box() const { return m_box; }
    void setLegendShown(bool shown);

signals:
    // The index picture was shown or hidden.
    void changed(bool shown);
    // The index picture's box, made when the first index is shown.
    void boxMade(PictureBox *box);

private:
    std::array<std::optional<int>, 2> bands(IndexKind kind) const;
    PictureBox *makeBox();
    void showPicture();

    const PictureBox *m_place;
    const BoxBands &m_boxes;
    std::function<const Scene &()> m_scene;
    bool m_legendShown = false;
    PictureBox *m_box = nullptr;     // made when the first index is shown
    std::optional<IndexKind> m_kind; // the index on screen
    std::optional<IndexInput> m_input;
    // How it is coloured: made once per index shown, as the file's values
    // take the whole grid's range.
    IndexColouring m_colouring;
    mutable QImage m_full; // the index on screen on the working grid, once made
};
