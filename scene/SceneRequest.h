#pragma once

#include "BandName.h"

#include <QString>
#include <QStringList>
#include <vector>

// What to open: bands, each a file and which of its bands, the band's number
// for the captions and the part it plays, plus what the titles say.
struct BandSource {
    QString path;
    int sample = 0; // which band of a file with several, from 0 (sample or plane)
    QString number; // band number for the captions: "4", "8A", "11"; may be empty
    BandRole role = BandRole::None;
    bool isSet() const { return !path.isEmpty(); }
};

struct SceneRequest {
    std::vector<BandSource> bands; // any number; at most one for each role
    Sensor sensor = Sensor::Unknown;
    // For titles and accessible descriptions: the product id, else the
    // folder's name, else the first file's name.
    QString name;

    // The band given for a role; null if none is.
    const BandSource *band(BandRole role) const;
    // Whether it makes a scene: at least three bands with a file that a
    // composite can use (the lesson's roles or not).
    bool isComplete() const;
    // Whether both give the same files, in any order.
    bool sameFiles(const SceneRequest &other) const;
    // For files chosen one by one: the sensor where all their names agree on
    // it, else Unknown, and the first file's name.
    void nameFromFiles();
    // How many bands with a file a composite can use (not thermal,
    // panchromatic or cirrus).
    int compositeBandCount() const;
    // The same request with only the bands of the three roles, in the order
    // of the roles: what the window opens and shows.
    SceneRequest roleBandsOnly() const;
    // The same request without the bands that take no part in a colour
    // composite (thermal, panchromatic, cirrus), in the same order: what the
    // window opens, the lesson's bands first.
    SceneRequest compositeBands() const;
};

// The outcome of looking at files and folders for the bands of one product.
struct BandSearch {
    enum Outcome {
        Complete,           // three or more composite bands of one product: open at once
        Partial,            // fewer, or files the names do not place: ask, pre-filled
        SeveralProducts,    // the folders hold bands of more than one product: ask
        NothingRecognisable // no file named as a band of a known sensor
    };
    Outcome outcome = NothingRecognisable;
    SceneRequest request; // what was recognised, for opening or for pre-filling
    QStringList products; // the products met, for SeveralProducts
    QString message;      // for NothingRecognisable and SeveralProducts: one line in Spanish
};

// Files and folders as the command line or a drop gives them. Folders are
// searched at any depth, and every band of the product that its sensor's
// table knows is kept, in the table's order, one file for each band number:
// where a product holds a band at several pixel sizes, 20 m is taken for B11
// and 10 m for the others where there is one, else the finest. B8A plays the
// near infrared only where there is no B08. Files given one by one are taken
// for the roles their names tell, in any order; files whose names tell no
// role fill the free roles in order (band 1 of each, no band number) and make
// the outcome Partial, for the teacher to check. Reads folder listings only,
// never a file's contents.
BandSearch searchBands(const QStringList &paths);
