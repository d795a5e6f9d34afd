#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>
#include <functional>

class QFont;
class QPainter;
class QWidget;
class ZoomView;

// The words a large view puts over its picture and says of it: a strip over
// the top with the scene and the picture, "Congelada" added while held; the
// picture's key in the lower left corner while it is shown; and the view's
// description for a screen reader, with the key's words.
class LargeViewLabels
{
    Q_DECLARE_TR_FUNCTIONS(LargeView)

public:
    using Key = std::function<void(QPainter &, const QRect &, const QFont &)>;

    // `window` is the view's, which the description is of; `view` shows the picture.
    LargeViewLabels(QWidget *window, ZoomView *view);

    // The picture now shown: its title, whether there is none, its key (null
    // where it has none) and the key's words.
    void setPicture(const QString &title, bool empty, Key key, const QString &keyDescription,
                    bool held);
    void setHeld(bool held);
    // The key drawn larger than in the area, to be read across a classroom.
    void setKeyShown(bool shown);
    bool keyShown() const { return m_keyShown; }
    // What the strip says; empty with no picture. Where it lies in the view.
    QString caption() const;
    QRect captionRect() const;

private:
    // The view's description, with the key's words, and the key drawn or not.
    void showKey();
    void showCaption();

    QWidget *m_window;
    ZoomView *m_view;
    QString m_title;
    bool m_empty = true;
    bool m_held = false;
    Key m_key;
    QString m_keyDescription;
    bool m_keyShown = false;
};
