#pragma once

#include "CompositeCode.h"
#include "PixelSignature.h"
#include "controls/NumberedMark.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class PictureBox;
class PointerTip;
class SignatureChart;

// The spectral signature beside the probe's text: the chart of the pixel
// under the pointer, made the first time the pointer rests on a picture; the
// pixels the student pinned, numbered on every picture and drawn on the
// chart in their colours; the reference curves of typical covers where the
// scene's values are surface reflectance. None of it is the area's state:
// the handlers neither set nor read it.
class SignatureProbe
{
    Q_DECLARE_TR_FUNCTIONS(SignatureProbe)

public:
    static constexpr int kMaxPins = 5;

    SignatureProbe(PointerTip *tip, std::vector<PictureBox *> pictures);
    // A picture made later (the index picture): it shows the pins too.
    void addPicture(PictureBox *picture);

    // The scene the signatures read: the pins stay while it is the same scene
    // (one that grew a band), and go with it otherwise.
    void setSignature(PixelSignature signature);
    const PixelSignature &signature() const { return m_signature; }
    // The offered band each box holds, to mark the bands on the guns.
    void setHeldBands(const std::array<int, 3> &offeredByBox);
    const std::array<int, 3> &heldBands() const { return m_held; }
    // Called when the chart's size may have changed (the legend, shown or not).
    void setResized(std::function<void()> resized) { m_resized = std::move(resized); }

    // The pointer on a scene pixel: the chart shows its signature, the boxes'
    // bands ringed in the colours of the guns of `assignment`, if any. Returns
    // the values for a screen reader; empty where the scene has no chart.
    QString pointerAt(QPoint scenePixel, std::optional<Assignment> assignment);
    // Null until the pointer first rests on a picture.
    SignatureChart *chart() const { return m_chart; }

    // Pins a pixel's signature: false where five are pinned already (a sixth
    // is refused, so the numbers on the pictures keep their meaning until
    // the pins are cleared), where it is pinned already or outside the scene.
    bool pin(QPoint scenePixel);
    // Called with what to tell the student when a sixth pin is refused.
    void setRefused(std::function<void(const QString &)> refused)
    {
        m_refused = std::move(refused);
    }
    void clearPins();
    const std::vector<QPoint> &pins() const { return m_pins; }
    // The pins as the pictures mark them, numbered from 1 in their colours.
    std::vector<NumberedMark> pinMarks() const;
    // The pins of another probe of the same scene (a large view's), as they are.
    void setPins(std::vector<QPoint> pins);
    // Called each time the pins or the reference curves' setting change, for
    // the views that show them elsewhere.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    static QColor pinColour(int index);
    // The pinned signatures as a table for a spreadsheet: a header row, then
    // one row per band with its number, its wavelength and a column per pin
    // headed by its number and its pixel's column and row (from 0, top left);
    // tab-separated, decimals as the program's language writes them.
    QString pinnedTable() const;

    void setReferencesShown(bool shown);
    bool referencesShown() const { return m_referencesShown; }
    // Which reference curves are drawn, by their Spanish names ("Agua clara"):
    // those the key of the composite shown names, until the teacher chooses
    // others; ten faint curves at once cannot be told apart on a projector.
    void setKeyCovers(QStringList covers);
    QStringList shownCovers() const;
    void setCoverShown(const QString &cover, bool shown);
    void followKey(); // back to the key's covers
    bool followsKey() const { return !m_chosenCovers.has_value(); }
    // The covers another probe shows (a large view's follows the area's).
    void setCoversAs(const SignatureProbe &other);
    // Whether the scene's values are ones the reference curves can be drawn
    // beside (surface reflectance).
    bool hasReferences() const;

private:
    void showPins();
    void showReferences();
    bool hasChart() const;

    PointerTip *m_tip;
    std::vector<PictureBox *> m_pictures;
    PixelSignature m_signature;
    std::array<int, 3> m_held{0, 1, 2};
    std::vector<QPoint> m_pins;
    bool m_referencesShown = true;
    QStringList m_keyCovers;                   // empty: no key names covers
    std::optional<QStringList> m_chosenCovers; // the teacher's choice, once made
    SignatureChart *m_chart = nullptr;         // a child of the tip
    std::function<void()> m_resized;
    std::function<void()> m_changed;
    std::function<void(const QString &)> m_refused;
};
