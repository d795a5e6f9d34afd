#include "OlindaScene.h"

#include "SensorBands.h"

#include <QImage>
#include <algorithm>
#include <cstring>

namespace
{

// The values are kept losslessly, as 8-bit grey PNG over the pictures' window:
// the band pictures are stretched for display and JPEG-compressed, so their
// pixels are not the file's.
BandValues decodeValues(const QString &number)
{
    QImage grey(QStringLiteral(":/scene/values/band%1.png").arg(number));
    if (grey.format() != QImage::Format_Grayscale8)
        grey = grey.convertToFormat(QImage::Format_Grayscale8);
    BandValues values(BandValues::Type::UInt8, grey.width(), grey.height());
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(values.data() + qsizetype(y) * grey.width(), grey.constScanLine(y),
                    std::size_t(grey.width()));
    return values;
}

} // namespace

std::shared_ptr<const Scene> olindaScene()
{
    auto scene = std::make_shared<Scene>();
    scene->sensor = kOlindaSensor;
    scene->picturesFillBoxes = true;
    // Every band of the image a composite can use, as the sensor's table marks them.
    for (const QString &number : compositeBandNumbers(kOlindaSensor)) {
        const SensorBand *sensorBand = findSensorBand(kOlindaSensor, number);
        SceneBand band;
        band.number = number;
        band.role = sensorBand->standIn ? BandRole::None : sensorBand->role;
        band.picture = QStringLiteral(":/scene/band%1.jpg").arg(band.number);
        band.values = BandValues::onFirstNeed(
            BandValues::Type::UInt8, kOlindaSize.width(), kOlindaSize.height(),
            [number = band.number] { return decodeValues(number); });
        band.fileSize = band.readSize = kOlindaSize;
        scene->bands.push_back(std::move(band));
    }
    // The lesson's six composites of bands 3, 4 and 5, prepared.
    std::array<QString, 3> onGuns{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    std::sort(onGuns.begin(), onGuns.end());
    do
        scene->preparedComposites.push_back(
            {onGuns,
             QStringLiteral(":/scene/composite%1%2%3.jpg").arg(onGuns[0], onGuns[1], onGuns[2])});
    while (std::next_permutation(onGuns.begin(), onGuns.end()));
    return scene;
}
