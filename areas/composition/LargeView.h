#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class ZoomView;

// What a large view shows: a picture at its working size and its name.
struct LargePicture {
    QImage image; // null: nothing to show now (no composite on screen)
    QString title;
};

// A picture of the composition area in a window of its own, for a projector:
// resizable, full screen with F11, zoomed and panned (ZoomView). It follows
// its picture (the next composite the student makes) until "Fijar" holds
// what it shows, so two views can set two composites side by side. It only
// reads the area's pictures; it never changes what the area shows.
class LargeView : public QWidget
{
    Q_OBJECT

public:
    // `source` gives the picture to follow; `mainWindow` is the program's
    // window, which the view belongs to and ends with.
    LargeView(std::function<LargePicture()> source, QWidget *mainWindow);

    // "Olinda — Composición 543": the scene (empty: the embedded one) and the picture.
    static QString title(const QString &scene, const QString &picture);
    static QString compositeName(int code);

    // Takes the source's picture again, unless held.
    void follow();
    bool isHeld() const;

    ZoomView *zoomView() const { return m_view; }
    QAction *actualSizeAction() const { return m_actualSize; }
    QAction *fitAction() const { return m_fit; }
    QAction *holdAction() const { return m_hold; }
    QAction *fullScreenAction() const { return m_fullScreen; }
    QAction *closeAction() const { return m_close; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showPicture(const LargePicture &picture);
    QAction *addShortcutAction(const QString &text, const QKeySequence &key);

    std::function<LargePicture()> m_source;
    ZoomView *m_view;
    QAction *m_actualSize, *m_fit, *m_hold, *m_fullScreen, *m_close;
};
