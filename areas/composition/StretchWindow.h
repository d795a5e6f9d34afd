#pragma once

#include "CompositeCode.h"
#include "SceneDrawing.h"
#include "scene/BandStretch.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class AreaScenes;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RangeHistogram;

// One band the window shows: the scene's band, its caption ("Rojo: Banda 5
// (SWIR)"), the name its range is said with ("Banda 5") and the colour of
// the gun it is on, where a composite is shown.
struct StretchRow {
    std::size_t band = 0;
    QString caption;
    QString bandName;
    QColor colour;
};

// The bands the window shows: those on the red, green and blue guns of the
// composite on screen, else the three boxes' bands, by box.
std::vector<StretchRow> stretchRows(const AreaScenes &scenes,
                                    const std::array<QString, 3> &boxCaptions,
                                    const std::optional<Assignment> &shown);

// "Brillo y contraste": a window beside the area, not modal, with the
// histogram of each band the composite on screen shows (else of the three
// boxes' bands) and the range each is drawn over, which its two handles
// move; a choice of preset stretches for them all, "Enlazar los tres
// cañones" to move the three together, "Restablecer" and "Cerrar". The area
// redraws its pictures as the handles move.
class StretchWindow : public QDialog
{
    Q_OBJECT

public:
    // `rows` gives the bands shown now; `targets` the boxes' sizes; `redraw`
    // draws the area's pictures again once a stretch changed.
    StretchWindow(AreaScenes &scenes, std::function<std::vector<StretchRow>()> rows,
                  std::function<DrawingTargets()> targets, std::function<void()> redraw,
                  QWidget *parent = nullptr);

    // The bands, their histograms and ranges taken again: another scene,
    // other bands in the boxes, another composite.
    void refresh();
    // The same where the bands shown are no longer those of the rows.
    void bandsChanged();

    // For the tests and the benchmark: the histograms shown, in row order.
    std::vector<RangeHistogram *> histograms() const { return m_histograms; }
    QComboBox *presetChoice() const { return m_presets; }
    QCheckBox *linkChoice() const { return m_link; }
    // Applies a preset to every band shown, as the choice does.
    void applyPreset(int preset);
    // Every band of the scene back to the load's stretch.
    void reset();

protected:
    void changeEvent(QEvent *event) override;

private:
    void translateTexts();
    void rangeMoved(std::size_t row, double low, double high);
    void showRanges();
    void choose(std::size_t band, std::optional<BandStretch> stretch, std::optional<int> preset);

    AreaScenes &m_scenes;
    std::function<std::vector<StretchRow>()> m_rowsOf;
    std::function<DrawingTargets()> m_targets;
    std::function<void()> m_redraw;
    std::vector<StretchRow> m_rows;
    QVBoxLayout *m_bandsLayout;
    std::vector<QLabel *> m_captions;
    std::vector<RangeHistogram *> m_histograms;
    std::vector<QLabel *> m_rangeLabels;
    QLabel *m_presetLabel;
    QComboBox *m_presets;
    QCheckBox *m_link;
    QPushButton *m_reset, *m_close;
};
