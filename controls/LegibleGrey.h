#pragma once

#include <QColor>

// Contrast as accessibility guidelines measure it: from 1 (the same colour)
// to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// The grey in which disabled text is drawn on `fill`: greyed enough to say
// "not now", dark (or, on a dark fill, light) enough that its drawn strokes
// read at 4.5 : 1 or better.
QColor legibleGrey(const QColor &fill);

// The text colour on a fill of the program's: black where black reads at
// 4.5 : 1 against it (every light fill, and red), else white (blue).
QColor legibleText(const QColor &fill);

// `colour` made to stand out on `background` at `ratio` : 1 or better:
// lightened on a dark background, darkened on a light one, its hue kept;
// unchanged where it already does.
QColor standingOut(QColor colour, const QColor &background, double ratio = 3.0);
