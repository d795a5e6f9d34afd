#pragma once

#include "SensorBands.h"

#include <QString>

// What a band file's name tells: which sensor wrote it, which of its bands it
// is, and which product (and so which ground and date) it belongs to. The
// names are those the data providers and the common web viewers give.

struct BandName {
    Sensor sensor = Sensor::Unknown;
    // The band number as the sensor writes it, without padding: "4", "8A", "11".
    // Empty when the name is not a band's.
    QString band;
    BandRole role = BandRole::None; // the band's part, from the sensor's table
    // Ground and date, equal for bands of one acquisition, whatever the product
    // level: "LC08 195025 20130707", "S2 T31TCJ 20230601". Empty when the name
    // does not carry them (web viewers' exports, unknown names).
    QString groundKey;
    // The product the file belongs to, as its maker names it (a Landsat
    // product id, the Sentinel-2 .SAFE folder or granule prefix, the export's
    // prefix). Two files of one product have the same product; a level-1 and a
    // level-2 product of one date do not.
    QString product;
    // Pixel size in metres where the name or its folder states it
    // (Sentinel-2 "_20m", "R20m"); 0 otherwise.
    int resolution = 0;
    // The processing level the name states: "L1TP", "L2SP" (Landsat), "L1C",
    // "L2A" (Sentinel-2); empty where it states none.
    QString level;
    // What a Landsat Level-2 file holds, by the prefix of its band: "SR"
    // (surface reflectance) or "ST" (surface temperature); empty otherwise.
    QString layer;
    // The Sentinel-2 processing baseline the product's name states, its four
    // digits ("0400" for 04.00); empty where the name states none.
    QString baseline;
    // A web viewer's export of one band's raw values
    // ("…_Sentinel-2_L2A_B04_(Raw).tiff"), whose values depend on its sample type.
    bool rawExport = false;

    bool isBand() const { return !band.isEmpty(); }
};

// Reads a file's path (absolute or relative; only the file name and its folder
// names are used, the file is not opened). Masks and quality files (MSK_, the
// QI_DATA folder, Landsat BQA and QA files) are not bands: they give an empty
// band. Pure.
BandName recogniseBandName(const QString &path);

// The sensor a file's name tells by its product's prefix alone ("LC08_…",
// "LE07…", "LT05…", "S2A_…", "…sentinel2…"), for a file that names no band,
// such as a GIS program's export of several bands in one file; Unknown
// otherwise. Pure.
Sensor sensorOfFileName(const QString &path);

// The sensor's name for messages: "Landsat OLI", "Landsat ETM+", "Landsat TM",
// "Sentinel-2"; empty for Unknown.
QString sensorName(Sensor sensor);
