#pragma once

#include "ProbeText.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <array>
#include <memory>
#include <optional>

class KeyboardPointing;
class PictureBox;
class ProbeSession;
class SignatureProbe;
class SpokenLine;

// Links the band pictures and the composites at the scene point under the
// pointer: a tooltip with the values there, and a cross at the same point on
// every other shown picture. It only reads the pictures, already decoded for
// display, and the scene's values, and sets nothing the area's handlers use.
// The tip goes when a menu or a dialog opens or the window loses the
// keyboard, and comes back only when the pointer moves over a picture again.
//
// The keyboard points too (startPointing): a cross-hair on one picture that
// the arrows move, the tip and the marks following it as they follow the
// pointer, each pixel said to screen readers.
class PixelProbe : public QObject
{
public:
    PixelProbe(const std::array<PictureBox *, 3> &bands, const BandCaptions &bandCaptions,
               const std::array<PictureBox *, 6> &composites, const std::array<int, 6> &codes,
               QObject *parent = nullptr);
    ~PixelProbe() override;

    void setScene(const ProbeScene &scene);
    // The index picture, made when first shown: probed and marked as the others.
    void setIndexPicture(PictureBox *picture);
    const ProbeScene &scene() const { return m_scene; }

    // The pointer over a picture of the same scene elsewhere (a large view):
    // the cross at that scene pixel on every shown picture, or none. The
    // pointer over one of these pictures has the last word.
    void markFromElsewhere(std::optional<QPoint> scenePixel);

    // The spectral signature beside the text, and the pixels pinned by a click.
    SignatureProbe &signatures() const;

    // Starts pointing with the keyboard on the shown picture nearest the
    // control with the focus (inside the area; from elsewhere the composite's
    // place if it shows a picture, else the first band), at the pixel probed
    // last or the picture's centre. False where no picture is shown.
    bool startPointing();
    void stopPointing();
    bool isPointing() const;
    // The picture the keyboard points at and the pixel, while pointing.
    PictureBox *pointedPicture() const;
    std::optional<QPoint> pointedPixel() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(int picture);
    // Returns what the tip tells a screen reader; empty where the picture has
    // no pixel there yet.
    QString pointerAt(int source, QPoint scenePixel, QPoint globalPos);
    void withdraw();
    void pointerLeft(int source);
    ProbedPicture probed(int source) const;
    void markAllBut(int source, std::optional<QPoint> scenePixel);
    int nearestToFocus() const;
    void keysAt(QPoint scenePixel);
    void keysToNextPicture(bool forward);
    void keysPin(QPoint scenePixel);
    void keysEnded();

    static constexpr int kBands = 3; // pictures 0 to 2 are the bands, then the composites
    static constexpr int kIndex = 9; // then the index picture, once there is one
    std::array<PictureBox *, 10> m_pictures{};
    std::array<Assignment, 6> m_assignments{};
    ProbeScene m_scene;
    std::unique_ptr<ProbeSession> m_session;
    int m_source = -1; // the picture under the pointer
    std::unique_ptr<KeyboardPointing> m_keys;
    int m_keySource = -1; // the picture the keyboard points at
    bool m_keysSaidHow = false;
    std::optional<QPoint> m_lastPixel; // probed last, by the pointer or the keys
    SpokenLine *m_spoken;
};
