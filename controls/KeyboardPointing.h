#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <functional>

class QWidget;

// Pointing at a picture's pixels from the keyboard, for whoever cannot use a
// mouse: while on, the arrows move a pixel (with Shift, ten), Return, Enter
// or Space pin it, Tab and Shift+Tab go to the next picture, and Escape
// ends it. Every other key does what it always does. The keyboard focus
// never moves, so the window's tab order is the same before, during and after;
// a click, another control taking the focus, a menu or a dialog, or the
// window losing the keyboard end it as Escape does.
class KeyboardPointing : public QObject
{
public:
    struct Handlers {
        std::function<void(QPoint pixel)> moved; // also on entering
        std::function<void(QPoint pixel)> pin;
        // Tab (true) or Shift+Tab; null: those keys do nothing while pointing.
        std::function<void(bool forward)> nextPicture;
        std::function<void()> ended;
    };

    // Keys are taken from `window` and the controls in it.
    KeyboardPointing(QWidget *window, Handlers handlers, QObject *parent = nullptr);

    // Starts at `pixel` of a picture `grid` pixels in size (the nearest
    // pixel inside it), and tells `moved` at once.
    void start(QPoint pixel, QSize grid);
    // Another picture, or the same one of another size: the pixel kept if it
    // lies in it. Tells `moved`.
    void setGrid(QSize grid);
    void end();
    bool isActive() const { return m_active; }
    QPoint pixel() const { return m_pixel; }

    // How far Shift and an arrow move.
    static constexpr int kLongStep = 10;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOurs(QObject *watched) const;
    // What a key does while pointing; false for a key left to the window.
    bool handles(const class QKeyEvent &key) const;
    void act(const class QKeyEvent &key);
    void moveTo(QPoint pixel);
    void focusChanged(QWidget *now);

    QWidget *m_window;
    Handlers m_handlers;
    QPoint m_pixel;
    QSize m_grid;
    bool m_active = false;
    QPointer<QWidget> m_focus; // the control that had the focus at the start
};
