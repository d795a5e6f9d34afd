#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

// A small chart of values against wavelength: a live curve whose points are
// labelled underneath and up to three of them ringed in a colour, curves
// pinned in their own colours and numbered at their end, and faint
// reference curves named in a legend under the plot. It knows nothing of
// where the values come from; its size depends only on the legend's names,
// so a new curve never lays it out again.
class SignatureChart : public QWidget
{
public:
    struct Point {
        double centre; // wavelength, µm
        double value;
        QString label; // written under the point
    };
    struct Mark {
        int point; // index into the live points
        QColor colour;
    };
    struct Curve {
        QString name; // the legend's name, or the number at a pinned curve's end
        QColor colour;
        std::vector<Point> points;
    };

    explicit SignatureChart(QWidget *parent = nullptr);

    void setLive(std::vector<Point> points, std::vector<Mark> marks = {});
    void setPinned(std::vector<Curve> curves);
    // Reference curves and the legend's note (e.g. that they are approximate).
    void setReferences(std::vector<Curve> curves, const QString &note = {});
    void setAxisTitle(const QString &title);
    // The values the y axis covers at least, so that it stays still as the
    // pointer moves; it grows to take in any value outside. None: the
    // values' own range.
    void setRange(std::optional<std::pair<double, double>> range);

    const std::vector<Point> &live() const { return m_live; }
    const std::vector<Mark> &marks() const { return m_marks; }
    const std::vector<Curve> &pinned() const { return m_pinned; }
    const std::vector<Curve> &references() const { return m_references; }
    QString axisTitle() const { return m_axisTitle; }
    QString note() const { return m_note; }

    QSize sizeHint() const override;
    // Where a value at a wavelength lands in the chart as it is now.
    QPointF position(double centre, double value) const;
    // Where each pinned curve's number is written, in the order pinned: beside its curve's
    // last point, moved up or down just enough that no two numbers touch.
    std::vector<QRectF> pinnedNumberRects() const;
    // Where each live point's band label is written, in the points' order.
    std::vector<QRectF> bandLabelRects() const;
    // The values the y axis runs between as it is now.
    std::pair<double, double> valueAxis() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Scale {
        double xMin = 0.4, xMax = 2.3, yMin = 0, yMax = 1;
        double step = 0.2; // between the y ticks
        // Wavelength -> fraction of the plot's width, through the bands'
        // centres: bands close together are spread apart just enough for
        // their labels. Empty: proportional to wavelength.
        std::vector<std::pair<double, double>> knots;
        double xFraction(double centre) const;
    };
    Scale scale() const;
    QPointF positionOn(const Scale &s, double centre, double value) const;
    void spreadBands(Scale &s) const;
    QColor onBackground(QColor colour) const;
    QRect plotRect() const;
    int legendHeight(int width) const;
    void drawCurve(QPainter &painter, const std::vector<Point> &points, const QPen &pen,
                   const Scale &s, const QRect &plot, qreal dot) const;

    std::vector<Point> m_live;
    std::vector<Mark> m_marks;
    std::vector<Curve> m_pinned;
    std::vector<Curve> m_references;
    QString m_note;
    QString m_axisTitle;
    std::optional<std::pair<double, double>> m_range;
};
