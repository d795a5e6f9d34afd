#include "NearestIndices.h"

#include <QtGlobal>
#include <algorithm>

std::vector<int> nearestIndices(int gridSize, int sourceSize)
{
    std::vector<int> indices(std::size_t(std::max(gridSize, 0)));
    for (int i = 0; i < gridSize; ++i)
        indices[std::size_t(i)] = std::min(
            sourceSize - 1, int((2 * qint64(i) + 1) * sourceSize / (2 * qint64(gridSize))));
    return indices;
}
