#include "MemoryBudget.h"

#include "scene/readers/ReaderTexts.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>

namespace
{
std::atomic<AvailableMemorySource> memorySource{nullptr};
std::atomic<BandAllocationHook> allocationHook{nullptr};

std::optional<qint64> memAvailableOfProc()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseMemAvailable(file.readAll());
}

// The request's name, else its first file's.
QString nameOf(const SceneRequest &request)
{
    return request.name.isEmpty() ? quotedFileName(request.bands[0].path) : request.name;
}

// Whole megabytes for the messages, rounded up so that a need is never told short.
qint64 megabytes(qint64 bytes)
{
    return (bytes + (qint64(1) << 20) - 1) >> 20;
}
} // namespace

qint64 loadFootprint(QSize grid, const std::vector<RasterHeader> &bands, int largeViews)
{
    const qint64 pixels = qint64(grid.width()) * grid.height();
    qint64 bytes = 0;
    std::vector<qint64> decoders; // each band's decoder, while it reads
    for (const RasterHeader &band : bands) {
        const BandValues probe(band.type, 0, 0);
        const int perValue = probe.bytesPerValue();
        bytes += pixels * (perValue + 1); // values and 8-bit picture
        if (perValue > 2 || !probe.isInteger())
            bytes += pixels * qint64(sizeof(double)); // the stretch's sorted copy
        // The widest sample a decoder hands over is 8 bytes.
        const qint64 fullImage =
            qint64(band.size.width()) * band.size.height() * std::max(1, band.samples) * 8;
        decoders.push_back(std::min(kDecodeBudget, fullImage));
    }
    // At most readsAtOnce() decoders work at once: count the largest.
    std::sort(decoders.begin(), decoders.end(), std::greater<>());
    for (std::size_t i = 0; i < std::min(decoders.size(), readsAtOnce()); ++i)
        bytes += decoders[i];
    // The composite, the colour copy a band is scaled from and the boxes'
    // copies, each counted as a picture of the grid at 4 bytes a pixel.
    bytes += 3 * pixels * 4;
    // A large view copies the picture it shows at 4 bytes a pixel (a band's
    // 8-bit one; it shares the composite, but an index's is made on the grid
    // for the views), and draws it smaller from its halvings, a third more at
    // most. What the views hold of the scene on screen is not available
    // already; what they let go of once they show this one is not counted,
    // as that scene's own memory is not.
    bytes += qint64(largeViews) * (pixels * 4 + pixels * 4 / 3);
    return bytes;
}

std::optional<qint64> parseMemAvailable(const QByteArray &meminfo)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        const QList<QByteArray> fields = line.mid(13).simplified().split(' ');
        bool ok = false;
        const qint64 value = fields.value(0).toLongLong(&ok);
        if (!ok || value < 0 || fields.size() != 2 || fields[1] != "kB")
            return std::nullopt;
        return value * 1024;
    }
    return std::nullopt;
}

std::optional<qint64> availableMemory()
{
    if (const AvailableMemorySource source = memorySource.load())
        return source();
    return memAvailableOfProc();
}

QString memoryRefusal(const SceneRequest &request, QSize grid,
                      const std::vector<RasterHeader> &bands, int largeViews)
{
    const std::optional<qint64> available = availableMemory();
    if (!available)
        return {};
    const qint64 needed = loadFootprint(grid, bands, largeViews);
    return needed <= *available ? QString() : tooLargeForMemory(request, needed, *available);
}

QString tooLargeForMemory(const SceneRequest &request, qint64 needed, qint64 available)
{
    return ReaderTexts::tr("La escena %1 es demasiado grande para la memoria de este ordenador: "
                           "necesita unos %2 MB y hay %3 MB libres. Cierre otros programas o "
                           "abra una escena más pequeña.")
        .arg(nameOf(request))
        .arg(megabytes(needed))
        .arg(available >> 20);
}

QString ranOutOfMemory(const SceneRequest &request)
{
    return ReaderTexts::tr("La escena %1 es demasiado grande para la memoria de este ordenador: "
                           "se acabó la memoria al leerla. Cierre otros programas o abra una "
                           "escena más pequeña.")
        .arg(nameOf(request));
}

QString otherBandsTooLarge(const SceneRequest &request)
{
    return ReaderTexts::tr("Las demás bandas de la escena %1 no caben en la memoria de este "
                           "ordenador: se ofrecen solo las ya leídas. Cierre otros programas y "
                           "vuelva a abrirla para tenerlas todas.")
        .arg(nameOf(request));
}

std::size_t readsAtOnce()
{
    return std::size_t(std::clamp(QThread::idealThreadCount(), 3, 4));
}

void beforeBandAllocation(int band)
{
    if (const BandAllocationHook hook = allocationHook.load())
        hook(band);
}

void setAvailableMemorySource(AvailableMemorySource source)
{
    memorySource.store(source);
}

void setBandAllocationHook(BandAllocationHook hook)
{
    allocationHook.store(hook);
}
