#pragma once

#include "BandName.h"

#include <QString>
#include <QStringList>
#include <array>

// What to open: for each role (red, near infrared, short-wave infrared, by
// BandRole index) a file and which of its bands, plus what the captions say.
struct BandSource {
    QString path;
    int sample = 0; // which band of a file with several, from 0 (sample or plane)
    QString number; // band number for the captions: "4", "8A", "11"; may be empty
    bool isSet() const { return !path.isEmpty(); }
};

struct SceneRequest {
    std::array<BandSource, 3> bands;
    Sensor sensor = Sensor::Unknown;
    // For titles and accessible descriptions: the product id, else the
    // folder's name, else the first file's name.
    QString name;

    bool isComplete() const { return bands[0].isSet() && bands[1].isSet() && bands[2].isSet(); }
};

// The outcome of looking at files and folders for the three bands.
struct BandSearch {
    enum Outcome {
        Complete,           // all three roles found, in one product: open at once
        Partial,            // some roles found (or a file of several bands): ask, pre-filled
        SeveralProducts,    // the folders hold bands of more than one product: ask
        NothingRecognisable // no file named as a band of a known sensor
    };
    Outcome outcome = NothingRecognisable;
    SceneRequest request; // what was recognised, for opening or for pre-filling
    QStringList products; // the products met, for SeveralProducts
    QString message;      // for NothingRecognisable and SeveralProducts: one line in Spanish
};

// Files and folders as the command line or a drop gives them. Folders are
// searched at any depth; where a product holds a band at several pixel sizes,
// 10 m is taken for B04 and B08, 20 m for B11, and B8A only where there is no
// B08. Files are taken as named, in any order; files whose names say nothing
// fill the free roles in order (band 1 of each, no band number) and make the
// outcome Partial, for the teacher to check. Reads folder listings only,
// never a file's contents.
BandSearch searchBands(const QStringList &paths);
