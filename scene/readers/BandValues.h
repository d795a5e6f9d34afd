#pragma once

#include <QByteArray>
#include <functional>
#include <memory>
#include <optional>

// The values one band holds at each working-grid pixel, in the file's own type.
// Copies share the values until one is written to, as Qt's pictures do: a
// scene that grows band by band is copied without copying what it holds.
class BandValues
{
public:
    enum class Type { UInt8, Int8, UInt16, Int16, UInt32, Int32, Float32, Float64 };

    BandValues() = default;
    BandValues(Type type, int width, int height);
    // Values of a known type and size made by `make` the first time they are
    // read, once for every copy: a built-in scene's bands cost nothing until
    // used. `make` must give exactly that type and size.
    static BandValues onFirstNeed(Type type, int width, int height,
                                  std::function<BandValues()> make);
    // Whether the values are there without making them.
    bool isMade() const;

    Type type() const { return m_type; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isInteger() const { return m_type != Type::Float32 && m_type != Type::Float64; }

    // The value the file holds at a working-grid pixel; nullopt for no-data
    // (the file's no-data value, the 0 fill of Landsat and Sentinel-2, NaN)
    // and outside the grid. Integers come back exact.
    std::optional<double> valueAt(int x, int y) const;
    // The values of row y at `count` columns, as valueAt() gives them, with
    // NaN for no data: many pixels of a row at one call.
    void rowAt(int y, const int *columns, int count, double *out) const;

    // For the readers: the stored values, row by row, and the rules that
    // make a stored value no-data.
    int bytesPerValue() const;
    unsigned char *data();
    // The same for reading only, without a copy of shared values.
    const unsigned char *constData() const;
    double storedAt(int x, int y) const;
    void setNoData(std::optional<double> noData, bool zeroIsNoData);
    bool isNoData(double stored) const;

private:
    struct Deferred;
    // The values made on first need, or this where they were never deferred.
    const BandValues &made() const;

    std::shared_ptr<Deferred> m_deferred;
    Type m_type = Type::UInt8;
    int m_width = 0;
    int m_height = 0;
    QByteArray m_data;
    std::optional<double> m_noData;
    bool m_zeroIsNoData = false;
};
