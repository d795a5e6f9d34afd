#pragma once

#include <vector>

// Source index nearest to the centre of each of `gridSize` cells over
// `sourceSize` pixels: how a band is read onto a working grid, and how a
// picture of another size samples the grid.
std::vector<int> nearestIndices(int gridSize, int sourceSize);
