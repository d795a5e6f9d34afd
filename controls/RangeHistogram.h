#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

// A band's histogram with the range it is drawn over marked by two handles,
// the low and the high end, which the mouse drags and the keyboard moves:
// arrows a hundredth of the span, Page Up and Page Down a tenth, Home and End
// to the span's ends; Tab goes from the low handle to the high one and
// Shift+Tab back before they leave the control. A screen reader hears the
// range as "Banda 4: de 0,02 a 0,31", in the locale's decimals.
class RangeHistogram : public QWidget
{
    Q_OBJECT

public:
    enum Handle { Low, High };

    explicit RangeHistogram(QWidget *parent = nullptr);

    // The counts, in equal bins over the span [from, to] of the band's units;
    // the handles stay within the span.
    void setCounts(std::vector<quint64> counts, double from, double to);
    double from() const { return m_from; }
    double to() const { return m_to; }
    int bins() const { return int(m_counts.size()); }

    // Sets the range without telling rangeMoved(); kept within the span, low
    // not above high.
    void setRange(double low, double high);
    double low() const { return m_low; }
    double high() const { return m_high; }

    // What the range is said with: the band ("Banda 4") and the decimals its
    // values are written with.
    void setBandName(const QString &name);
    QString bandName() const { return m_bandName; }
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }
    // The bars' colour, the gun's the band is on.
    void setBarColour(const QColor &colour);

    Handle selectedHandle() const { return m_selected; }
    void selectHandle(Handle handle);
    // "Banda 4: de 0,02 a 0,31".
    QString rangeText() const;
    // Where a value lies across the control, and the value at a point.
    int xOf(double value) const;
    double valueAt(int x) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The student moved a handle; not sent by setRange().
    void rangeMoved(double low, double high);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;

private:
    QRect plotRect() const;
    void moveSelected(double value);
    void rangeChanged();
    void tellAccessibility(bool valueChanged);

    std::vector<quint64> m_counts;
    double m_from = 0, m_to = 1;
    double m_low = 0, m_high = 1;
    QString m_bandName;
    int m_decimals = 2;
    QColor m_barColour;
    Handle m_selected = Low;
    bool m_dragging = false;
};
