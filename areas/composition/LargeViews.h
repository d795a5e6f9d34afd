#pragma once

#include "LargeView.h"

#include <QPoint>
#include <QPointer>
#include <vector>

class AreaScenes;
class QAction;
class BandBoxes;
class PixelProbe;
class QWidget;
class ShownPicture;

// The large views the composition area opened: each shows a band box's
// picture or the composite's place, follows it until held, shows the pins of
// the scene the area shows, and marks the pixel under its pointer on the
// area's pictures. It only reads the area's pieces.
class LargeViews
{
public:
    LargeViews(QWidget *window, const AreaScenes &scenes, const BandBoxes &boxes,
               const ShownPicture &shown, PixelProbe &probe);

    // Opens a view of picture 0 to 2 (a band box) or kComposite, which then
    // follows whatever is shown in the composite's place.
    LargeView *open(int picture);
    static constexpr int kComposite = 3;
    // The picture under a point of the screen; elsewhere the composite's
    // place if something is shown there, else the first band.
    int targetAt(QPoint globalPos) const;

    // Each view that is not held takes its picture again.
    void follow();
    // The views that are open and not held.
    int following() const;
    // The pins, numbered and charted, in each view that shows the area's
    // scene, and the reference curves' setting in every view.
    void showSignatures();
    void setKeyShown(bool shown);
    // An entry of the area's menu that each view's menu offers too.
    void setMenuAction(QAction *action) { m_menuAction = action; }

private:
    LargePicture picture(int picture) const;
    bool showsSceneShown(const LargeView &view) const;

    QWidget *m_window;
    const AreaScenes &m_scenes;
    const BandBoxes &m_boxes;
    const ShownPicture &m_shown;
    PixelProbe &m_probe;
    bool m_keyShown = false;
    QPointer<QAction> m_menuAction;
    std::vector<QPointer<LargeView>> m_views;
};
