#include "BandName.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

namespace
{

// Landsat sensors by the letter and mission number of the name ("LC08", "LE7").
Sensor landsatSensor(QChar letter, int mission)
{
    const char c = letter.toUpper().toLatin1();
    if (mission >= 8 && (c == 'C' || c == 'O'))
        return Sensor::Oli;
    if (mission == 7 && c == 'E')
        return Sensor::EtmPlus;
    if ((mission == 4 || mission == 5) && c == 'T')
        return Sensor::Tm;
    return Sensor::Unknown;
}

bool isImageFileName(const QString &name)
{
    static const QRegularExpression ext(QStringLiteral("\\.(tiff?|jp2|j2k|png|jpe?g)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    return ext.match(name).hasMatch();
}

QString landsatGroundKey(const QString &letter, int mission, const QString &pathRow,
                         const QDate &date)
{
    return QStringLiteral("L%1%2 %3 %4")
        .arg(letter.toUpper())
        .arg(mission, 2, 10, QLatin1Char('0'))
        .arg(pathRow, date.toString(QStringLiteral("yyyyMMdd")));
}

// The band number a Landsat name writes. Where none is captured the name
// ends in _B6_VCID_1 or _B6_VCID_2: ETM+'s thermal band, which its Level-1
// products carry twice, at low and at high gain. No other sensor names a
// band so: empty then, for no band.
QString landsatBand(const QString &written, Sensor sensor)
{
    if (written.isEmpty())
        return sensor == Sensor::EtmPlus ? QStringLiteral("6") : QString();
    return QString::number(written.toInt());
}

bool readLandsat(const QString &base, BandName &out)
{
    // Collection 1 and 2: LC08_L1TP_195025_20130707_20170503_01_T1_B4, LC09_L2SP_…_SR_B5,
    // LE07_L1TP_…_B6_VCID_1
    static const QRegularExpression collection(
        QStringLiteral(
            "^(L([COTEM])(\\d\\d)_([A-Z0-9]{4})_(\\d{6})_(\\d{8})_\\d{8}_\\d\\d_[A-Z0-9]{2})"
            "(?:_(SR|ST))?_B(?:(\\d{1,2})|6_VCID_[12])$"),
        QRegularExpression::CaseInsensitiveOption);
    // Before the collections: LE71950252001211EDC00_B3 (path, row, year, day of year)
    static const QRegularExpression older(
        QStringLiteral("^(L([COTEM])(\\d)(\\d{6})(\\d{4})(\\d{3})[A-Z]{3}\\d\\d)"
                       "_B(?:(\\d{1,2})|6_VCID_[12])$"),
        QRegularExpression::CaseInsensitiveOption);

    QRegularExpressionMatch m = collection.match(base);
    if (m.hasMatch()) {
        const int mission = m.captured(3).toInt();
        const QDate date = QDate::fromString(m.captured(6), QStringLiteral("yyyyMMdd"));
        const Sensor sensor = landsatSensor(m.captured(2).at(0), mission);
        const QString band = landsatBand(m.captured(8), sensor);
        if (band.isEmpty())
            return false;
        out.sensor = sensor;
        out.band = band;
        out.product = m.captured(1).toUpper();
        out.level = m.captured(4).toUpper();
        out.layer = m.captured(7).toUpper();
        if (date.isValid())
            out.groundKey = landsatGroundKey(m.captured(2), mission, m.captured(5), date);
        return true;
    }
    m = older.match(base);
    if (m.hasMatch()) {
        const int mission = m.captured(3).toInt();
        const int year = m.captured(5).toInt();
        const int day = m.captured(6).toInt();
        const QDate date = QDate(year, 1, 1).addDays(day - 1);
        const Sensor sensor = landsatSensor(m.captured(2).at(0), mission);
        const QString band = landsatBand(m.captured(7), sensor);
        if (band.isEmpty())
            return false;
        out.sensor = sensor;
        out.band = band;
        out.product = m.captured(1).toUpper();
        if (day >= 1 && day <= 366 && date.year() == year)
            out.groundKey = landsatGroundKey(m.captured(2), mission, m.captured(4), date);
        return true;
    }
    return false;
}

// The band numbers Sentinel-2's file names write, from the sensor's table:
// two characters each ("04", "8A", "12"), as alternatives of a pattern.
QString sentinel2BandPattern()
{
    QStringList numbers;
    for (const SensorBand &band : sensorBands(Sensor::Sentinel2))
        numbers << QStringLiteral("%1").arg(QLatin1String(band.number), 2, QLatin1Char('0'));
    return numbers.join(u'|');
}

bool readSentinel2(const QString &base, const QStringList &folders, BandName &out)
{
    static const QRegularExpression token(
        QStringLiteral("(?:^|[_\\W])(B(%1))(?:_(10|20|60)m)?(?=[_\\W]|$)")
            .arg(sentinel2BandPattern()),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tileDate(
        QStringLiteral("(?:^|_)T(\\d\\d[A-Z]{3})_(\\d{8})T\\d{6}(?:_|$)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression mission(QStringLiteral("sentinel[-_ ]?2|^S2[A-D]_"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression resolutionFolder(QStringLiteral("^R(10|20|60)m$"),
                                                     QRegularExpression::CaseInsensitiveOption);
    // The product's folder states its level and processing baseline:
    // S2B_MSIL1C_20220830T103629_N0400_R008_T33VUE_20220830T112540.SAFE
    static const QRegularExpression safe(
        QStringLiteral("^S2[A-D]_MSIL(1C|2A)_\\d{8}T\\d{6}_N(\\d{4})_.*\\.SAFE$"),
        QRegularExpression::CaseInsensitiveOption);
    // The Copernicus Browser names a band's raw export after its collection.
    static const QRegularExpression rawExport(
        QStringLiteral("(?:^|_)Sentinel-2_(L1C|L2A)_B(?:%1)_\\(Raw\\)$")
            .arg(sentinel2BandPattern()),
        QRegularExpression::CaseInsensitiveOption);

    const QRegularExpressionMatch band = token.match(base);
    if (!band.hasMatch())
        return false;
    const QRegularExpressionMatch granule = tileDate.match(base);
    if (!granule.hasMatch() && !mission.match(base).hasMatch())
        return false;

    out.sensor = Sensor::Sentinel2;
    QString number = band.captured(2).toUpper();
    if (number.startsWith(QLatin1Char('0')))
        number.remove(0, 1);
    out.band = number;
    if (band.capturedLength(3) > 0)
        out.resolution = band.captured(3).toInt();
    if (const QRegularExpressionMatch raw = rawExport.match(base); raw.hasMatch()) {
        out.rawExport = true;
        out.level = raw.captured(1).toUpper();
    }
    if (granule.hasMatch())
        out.groundKey =
            QStringLiteral("S2 T%1 %2").arg(granule.captured(1).toUpper(), granule.captured(2));

    // The product is the .SAFE folder where the file lies in one; otherwise
    // the name with its band (and pixel size) left out, which files of one
    // granule or one export share.
    for (const QString &folder : folders) {
        if (folder.endsWith(QLatin1String(".SAFE"), Qt::CaseInsensitive)) {
            out.product = folder.chopped(5);
            const QRegularExpressionMatch named = safe.match(folder);
            out.level = named.hasMatch() ? u'L' + named.captured(1).toUpper() : QString();
            out.baseline = named.captured(2);
        }
        if (out.resolution == 0) {
            const QRegularExpressionMatch r = resolutionFolder.match(folder);
            if (r.hasMatch())
                out.resolution = r.captured(1).toInt();
        }
    }
    if (out.product.isEmpty() && granule.hasMatch()) {
        out.product = base.mid(granule.capturedStart(0), granule.capturedLength(0));
        while (out.product.startsWith(u'_'))
            out.product.remove(0, 1);
        while (out.product.endsWith(u'_'))
            out.product.chop(1);
    }
    if (out.product.isEmpty()) {
        QString product = base;
        product.replace(band.capturedStart(1), band.capturedEnd(0) - band.capturedStart(1),
                        QStringLiteral("*"));
        out.product = product;
    }
    return true;
}

} // namespace

BandName recogniseBandName(const QString &path)
{
    QString clean = path;
    clean.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString fileName = parts.takeLast();
    const QStringList &folders = parts;

    // Masks and quality files carry band tokens too, but are no bands.
    if (fileName.startsWith(QLatin1String("MSK_"), Qt::CaseInsensitive))
        return {};
    for (const QString &folder : folders)
        if (folder.compare(QLatin1String("QI_DATA"), Qt::CaseInsensitive) == 0)
            return {};
    if (!isImageFileName(fileName))
        return {};

    const QString base = fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
    BandName name;
    if (!readLandsat(base, name) && !readSentinel2(base, folders, name))
        return {};
    const SensorBand *band = findSensorBand(name.sensor, name.band);
    name.role = band ? band->role : BandRole::None;
    return name;
}

Sensor sensorOfFileName(const QString &path)
{
    static const QRegularExpression landsat(QStringLiteral("^L([COTEM])0?([4-9])"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sentinel2(QStringLiteral("^S2[A-D]_|sentinel[-_ ]?2"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString fileName = path;
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    fileName = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (const QRegularExpressionMatch m = landsat.match(fileName); m.hasMatch())
        return landsatSensor(m.captured(1).at(0), m.captured(2).toInt());
    return sentinel2.match(fileName).hasMatch() ? Sensor::Sentinel2 : Sensor::Unknown;
}

QString sensorName(Sensor sensor)
{
    switch (sensor) {
    case Sensor::Oli:
        return QStringLiteral("Landsat OLI");
    case Sensor::EtmPlus:
        return QStringLiteral("Landsat ETM+");
    case Sensor::Tm:
        return QStringLiteral("Landsat TM");
    case Sensor::Sentinel2:
        return QStringLiteral("Sentinel-2");
    case Sensor::Unknown:
        break;
    }
    return {};
}
