#pragma once

// What the format readers share, and each format's opener; only
// openBandReader, which picks the format by the file's first bytes, is
// offered outside the readers.

#include "BandReader.h"
#include "ReaderTexts.h"

#include <vector>

// "The file is truncated or damaged", with the decoder's own words if any.
QString corruptClause(const QString &detail);
// A band that would need more than kDecodeBudget decoded at once.
QString tooLargeClause(QSize size, qint64 bytes);
// The smallest of the sizes (full resolution first) that still covers the grid.
int pickLevel(const std::vector<QSize> &levels, QSize grid);

std::unique_ptr<BandReader> openTiff(const QString &path, QString *error);
std::unique_ptr<BandReader> openJpeg2000(const QString &path, bool jp2, QString *error);
std::unique_ptr<BandReader> openGreyImage(const QString &path, bool jpeg, Opening opening,
                                          QString *error);
