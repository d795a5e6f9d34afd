#pragma once

#include "LargeViewLabels.h"
#include "PixelSignature.h"
#include "ProbeText.h"
#include "controls/NumberedMark.h"

#include <QAction>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KeyboardPointing;
class ProbeSession;
class SignatureProbe;
class SpokenLine;
class QFont;
class QPainter;
class QRect;
class QAction;
class ZoomView;
struct Scene;

// What a large view shows: a picture at its working size and its name, and
// what the probe says over it, kept with it while the view holds it.
struct LargePicture {
    QImage image; // null: nothing to show now (no composite on screen)
    QString title;
    std::shared_ptr<const Scene> scene;
    ProbeScene probeScene;
    ProbedPicture probed;
    // The key to its colours (a recipe's, an index's legend), drawn over the
    // bottom of a rectangle with a font; null where it has none. Its words,
    // for a screen reader.
    std::function<void(QPainter &, const QRect &, const QFont &)> key = nullptr;
    QString keyDescription = {};
    // The values the chart beside the probe's text reads, and the offered
    // band each box holds (to mark the guns' bands).
    PixelSignature signature = {};
    std::array<int, 3> heldBands = {0, 1, 2};
};

// A picture of the composition area in a window of its own, for a projector:
// resizable, full screen with F11, zoomed and panned (ZoomView). It follows
// its picture (the next composite the student makes) until "Congelar" holds
// what it shows, so two views can set two composites side by side. It only
// reads the area's pictures; it never changes what the area shows.
//
// The pointer over the picture brings up the probe's tip for the picture it
// shows, as over the area's pictures. The tip goes when the pointer leaves
// the picture, the view's menu opens or the view loses the keyboard, and
// comes back only when the pointer moves over the picture again.
//
// The keyboard points too ("Señalar con el teclado"): the arrows move a
// cross-hair instead of the picture, which pans to keep the cross in sight.
class LargeView : public QWidget
{
    Q_OBJECT

public:
    // `source` gives the picture to follow; `mainWindow` is the program's
    // window, which the view belongs to and ends with.
    LargeView(std::function<LargePicture()> source, QWidget *mainWindow);
    ~LargeView() override;

    // "Olinda — Composición 543": the scene (empty: the embedded one) and the picture.
    static QString title(const QString &scene, const QString &picture);
    static QString compositeName(const QString &bands);

    // Takes the source's picture again, unless held.
    void follow();
    bool isHeld() const;
    // An entry of the window's own menu offered here too, above "Cerrar".
    void addMenuAction(QAction *action) { m_menuActions.append(action); }

    ZoomView *zoomView() const { return m_view; }
    QAction *actualSizeAction() const { return m_actualSize; }
    QAction *fitAction() const { return m_fit; }
    QAction *zoomInAction() const { return m_zoomIn; }
    QAction *zoomOutAction() const { return m_zoomOut; }
    QAction *holdAction() const { return m_hold; }
    QAction *fullScreenAction() const { return m_fullScreen; }
    QAction *closeAction() const { return m_close; }
    QAction *pointAction() const { return m_point; }

    // Starts pointing with the keyboard, at the pixel probed last in the view
    // or the one at its centre; false with no picture.
    bool startPointing();
    bool isPointing() const;
    std::optional<QPoint> pointedPixel() const;

    // The scene of the picture it shows.
    const std::shared_ptr<const Scene> &scene() const { return m_scene; }
    // The pinned pixels of that scene, numbered on the picture and drawn on
    // the chart beside the probe's text.
    void setPinMarks(std::vector<NumberedMark> marks);
    void setReferencesShown(bool shown);
    // The chart beside the probe's text, as the area's pictures show it.
    SignatureProbe &signatures() const;
    // The key of its picture drawn in the view's lower left corner, larger
    // than in the area to be read across a classroom, while `shown`.
    void setKeyShown(bool shown) { m_labels.setKeyShown(shown); }
    bool keyShown() const { return m_labels.keyShown(); }
    // What the strip over the top of the picture says it shows, "Congelada" added while
    // held; empty with no picture. Where it lies in the zoom view.
    QString caption() const { return m_labels.caption(); }
    QRect captionRect() const { return m_labels.captionRect(); }

signals:
    // The probe's tip shows the values of this scene pixel.
    void probing(QPoint scenePixel);
    // The tip went.
    void probeEnded();
    // A single click on the picture: pin this scene pixel, as on the area's pictures.
    void pinRequested(QPoint scenePixel);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool event(QEvent *event) override;

private:
    void showPicture(const LargePicture &picture);
    // Returns what the tip tells a screen reader.
    QString probeAt(QPoint scenePixel, QPoint globalPos);
    void keysAt(QPoint scenePixel);
    void keysPin(QPoint scenePixel);
    void keysEnded();
    void withdrawProbe();
    QAction *addShortcutAction(const QString &text, const QKeySequence &key);

    std::function<LargePicture()> m_source;
    ZoomView *m_view;
    QAction *m_actualSize, *m_fit, *m_zoomIn, *m_zoomOut, *m_hold, *m_fullScreen, *m_close,
        *m_point;
    QList<QPointer<QAction>> m_menuActions; // the window's; one may go first

    std::shared_ptr<const Scene> m_scene;
    ProbeScene m_probeScene;
    ProbedPicture m_probed;
    LargeViewLabels m_labels;
    std::unique_ptr<ProbeSession> m_probe;
    std::optional<QPoint> m_probedFrom; // the pointer on the screen, while the tip is up
    std::optional<QPoint> m_lastPixel;  // probed last, by the pointer or the keys
    std::unique_ptr<KeyboardPointing> m_keys;
    bool m_keysSaidHow = false;
    SpokenLine *m_spoken;
};
