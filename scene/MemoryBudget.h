#pragma once

#include "scene/SceneRequest.h"
#include "scene/readers/BandReader.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

// Whether a scene's load fits in the memory the computer has free. Linux
// grants memory it does not have and ends the program that then touches it,
// long before an allocation fails, so a load is weighed before its bands are
// read; a failed allocation is still caught, and told in the same words.

// Bytes a load of these bands onto `grid` holds at its peak: each band's
// values and its 8-bit picture on the grid, with the copy the stretch sorts
// for bands of floats or of 32 bits; the decoders' buffers of the reads under
// way at once (kDecodeBudget each at most, and never more than the file's
// full image); for drawing, the composite and the colour copy each band is
// scaled from, on the grid, and what the boxes keep; and what each of
// `largeViews` large views that will show the scene makes of it.
qint64 loadFootprint(QSize grid, const std::vector<RasterHeader> &bands, int largeViews = 0);

// Bands read at once: as many as the machine has cores, never fewer than the
// lesson's three (read side by side, as they always were) and never more than
// four, so that a scene of twelve bands takes longer rather than holding
// twelve decoders' buffers at once.
std::size_t readsAtOnce();

// Why the bands beyond those already read are not: they do not fit in the
// memory the computer has free, or it ran out while reading them.
QString otherBandsTooLarge(const SceneRequest &request);

// MemAvailable of /proc/meminfo in bytes: what can be taken without pushing
// other programs out. Nothing where it cannot be told.
std::optional<qint64> availableMemory();
std::optional<qint64> parseMemAvailable(const QByteArray &meminfo);

// Empty when the load fits in the memory available (or that cannot be told),
// else the message that refuses it.
QString memoryRefusal(const SceneRequest &request, QSize grid,
                      const std::vector<RasterHeader> &bands, int largeViews = 0);

// The messages, which name the scene: it does not fit, with what it needs and
// what there is; an allocation failed while it was being read.
QString tooLargeForMemory(const SceneRequest &request, qint64 needed, qint64 available);
QString ranOutOfMemory(const SceneRequest &request);

// Called on each band's thread just before its values are allocated, with the
// band's index in the request. Does nothing unless a test set a hook.
void beforeBandAllocation(int band);

// For tests: where availableMemory() reads from (null: /proc/meminfo), and a
// hook beforeBandAllocation() calls (null: none), which may throw
// std::bad_alloc. Set them while no load runs.
using AvailableMemorySource = std::optional<qint64> (*)();
void setAvailableMemorySource(AvailableMemorySource source);
using BandAllocationHook = void (*)(int band);
void setBandAllocationHook(BandAllocationHook hook);
