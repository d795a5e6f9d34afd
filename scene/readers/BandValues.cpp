#include "BandValues.h"

#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

struct BandValues::Deferred {
    std::once_flag once;
    std::function<BandValues()> make;
    BandValues values;
    std::atomic<bool> done{false};
};

BandValues::BandValues(Type type, int width, int height)
    : m_type(type), m_width(width), m_height(height),
      m_data(qsizetype(width) * qsizetype(height) * bytesPerValue(), '\0')
{
}

BandValues BandValues::onFirstNeed(Type type, int width, int height,
                                   std::function<BandValues()> make)
{
    BandValues values;
    values.m_type = type;
    values.m_width = width;
    values.m_height = height;
    values.m_deferred = std::make_shared<Deferred>();
    values.m_deferred->make = std::move(make);
    return values;
}

const BandValues &BandValues::made() const
{
    if (!m_deferred)
        return *this;
    std::call_once(m_deferred->once, [d = m_deferred.get(), this] {
        d->values = d->make();
        d->make = nullptr;
        // What the type and size promised: values that do not keep it read
        // as zeros rather than past their end.
        if (d->values.m_type != m_type || d->values.m_width != m_width ||
            d->values.m_height != m_height)
            d->values = BandValues(m_type, m_width, m_height);
        d->done = true;
    });
    return m_deferred->values;
}

bool BandValues::isMade() const
{
    if (!m_deferred)
        return true;
    return m_deferred->done;
}

unsigned char *BandValues::data()
{
    if (m_deferred) { // written to: a copy of its own, made now
        BandValues copy = made();
        *this = std::move(copy);
    }
    return reinterpret_cast<unsigned char *>(m_data.data());
}

const unsigned char *BandValues::constData() const
{
    if (m_deferred)
        return made().constData();
    return reinterpret_cast<const unsigned char *>(m_data.constData());
}

int BandValues::bytesPerValue() const
{
    switch (m_type) {
    case Type::UInt8:
    case Type::Int8:
        return 1;
    case Type::UInt16:
    case Type::Int16:
        return 2;
    case Type::UInt32:
    case Type::Int32:
    case Type::Float32:
        return 4;
    case Type::Float64:
        return 8;
    }
    return 1;
}

namespace
{
template <typename V> double load(const unsigned char *p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return double(v);
}

template <typename V>
void loadColumns(const unsigned char *row, int width, const int *columns, int count, double *out)
{
    for (int i = 0; i < count; ++i)
        out[i] = columns[i] >= 0 && columns[i] < width
                     ? load<V>(row + std::size_t(columns[i]) * sizeof(V))
                     : std::nan("");
}
} // namespace

double BandValues::storedAt(int x, int y) const
{
    if (m_deferred)
        return made().storedAt(x, y);
    const auto *p = reinterpret_cast<const unsigned char *>(m_data.constData()) +
                    (std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * bytesPerValue();
    switch (m_type) {
    case Type::UInt8:
        return *p;
    case Type::Int8:
        return load<qint8>(p);
    case Type::UInt16:
        return load<quint16>(p);
    case Type::Int16:
        return load<qint16>(p);
    case Type::UInt32:
        return load<quint32>(p);
    case Type::Int32:
        return load<qint32>(p);
    case Type::Float32:
        return load<float>(p);
    case Type::Float64:
        return load<double>(p);
    }
    return 0;
}

void BandValues::setNoData(std::optional<double> noData, bool zeroIsNoData)
{
    if (m_deferred) {
        BandValues copy = made();
        *this = std::move(copy);
    }
    m_noData = noData;
    m_zeroIsNoData = zeroIsNoData;
}

bool BandValues::isNoData(double stored) const
{
    if (m_deferred)
        return made().isNoData(stored);
    if (std::isnan(stored))
        return true;
    if (m_zeroIsNoData && stored == 0)
        return true;
    if (!m_noData)
        return false;
    // A float file's no-data value is written in decimal: compare at the
    // precision the file stores.
    if (m_type == Type::Float32)
        return float(stored) == float(*m_noData);
    return stored == *m_noData;
}

std::optional<double> BandValues::valueAt(int x, int y) const
{
    if (m_deferred)
        return made().valueAt(x, y);
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return std::nullopt;
    const double v = storedAt(x, y);
    if (isNoData(v))
        return std::nullopt;
    return v;
}

void BandValues::rowAt(int y, const int *columns, int count, double *out) const
{
    if (m_deferred)
        return made().rowAt(y, columns, count, out);
    if (y < 0 || y >= m_height) {
        std::fill(out, out + count, std::nan(""));
        return;
    }
    const auto *row = reinterpret_cast<const unsigned char *>(m_data.constData()) +
                      std::size_t(y) * std::size_t(m_width) * bytesPerValue();
    switch (m_type) {
    case Type::UInt8:
        loadColumns<quint8>(row, m_width, columns, count, out);
        break;
    case Type::Int8:
        loadColumns<qint8>(row, m_width, columns, count, out);
        break;
    case Type::UInt16:
        loadColumns<quint16>(row, m_width, columns, count, out);
        break;
    case Type::Int16:
        loadColumns<qint16>(row, m_width, columns, count, out);
        break;
    case Type::UInt32:
        loadColumns<quint32>(row, m_width, columns, count, out);
        break;
    case Type::Int32:
        loadColumns<qint32>(row, m_width, columns, count, out);
        break;
    case Type::Float32:
        loadColumns<float>(row, m_width, columns, count, out);
        break;
    case Type::Float64:
        loadColumns<double>(row, m_width, columns, count, out);
        break;
    }
    if (m_zeroIsNoData || m_noData)
        for (int i = 0; i < count; ++i)
            if (isNoData(out[i]))
                out[i] = std::nan("");
}
