#pragma once

#include "SensorBands.h"

#include <QString>
#include <array>
#include <span>

// Which of a scene's bands the three boxes take whenever the composition area
// is entered: the lesson's (red, near infrared, short-wave infrared 1) where
// the scene has them, and a box whose band is missing takes the next band in
// the order red, near infrared, SWIR 1, green, blue, SWIR 2, then the others
// in the sensor's order. A product of the four 10 m Sentinel-2 bands so
// shows bands 4, 8 and 3. No widgets.

struct LessonCandidate {
    QString number; // as the sensor writes it; may be empty
    BandRole role = BandRole::None;
};

// A band's place in that order: 0 to 5 for the six kinds named, higher for
// the others (in the sensor's order, then unknown numbers).
int lessonRank(Sensor sensor, const LessonCandidate &band);

// Indices into `bands` of the band each box takes; -1 for a box left empty
// where there are fewer than three bands. A band whose role is taken by an
// earlier one is just another band.
std::array<int, 3> lessonBoxes(Sensor sensor, std::span<const LessonCandidate> bands);

// The numbers of the lesson's bands the scene lacks, by role ("11" for a
// Sentinel-2 scene without its SWIR 1); empty where a role is played. A
// sensor the names did not tell gives no number: the role is then left out.
QStringList missingLessonNumbers(Sensor sensor, std::span<const LessonCandidate> bands);
