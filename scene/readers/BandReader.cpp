#include "ReaderSupport.h"

#include <QFile>
#include <algorithm>
#include <cstring>

// The detail is the decoder's own words, or one of ours already translated.
QString corruptClause(const QString &detail)
{
    if (detail.isEmpty())
        return ReaderTexts::tr("el archivo está truncado o dañado; se espera una imagen completa");
    return ReaderTexts::tr("el archivo está truncado o dañado (%1); se espera una imagen completa")
        .arg(detail.simplified());
}

QString tooLargeClause(QSize size, qint64 bytes)
{
    return ReaderTexts::tr(
               "la banda mide %1 × %2 píxeles y decodificarla pediría %3 MB de una vez; "
               "se espera una imagen en franjas, teselas o niveles reducidos que "
               "quepan en memoria (%4 MB como mucho)")
        .arg(size.width())
        .arg(size.height())
        .arg(bytes >> 20)
        .arg(kDecodeBudget >> 20);
}

int pickLevel(const std::vector<QSize> &levels, QSize grid)
{
    int best = 0;
    for (int i = 1; i < int(levels.size()); ++i) {
        const QSize s = levels[i];
        if (s.width() >= grid.width() && s.height() >= grid.height() &&
            qint64(s.width()) * s.height() < qint64(levels[best].width()) * levels[best].height())
            best = i;
    }
    return best;
}

std::unique_ptr<BandReader> openBandReader(const QString &path, QString *error, Opening opening)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = ReaderTexts::tr("no existe o no se puede leer; se espera un archivo legible");
        return nullptr;
    }
    const QByteArray magic = file.read(12);
    file.close();
    const auto startsWith = [&](const char *bytes, int n) {
        return magic.size() >= n && std::memcmp(magic.constData(), bytes, std::size_t(n)) == 0;
    };
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4) || startsWith("II+\0", 4) ||
        startsWith("MM\0+", 4)) {
        return openTiff(path, error);
    }
    const bool jp2 = startsWith("\0\0\0\x0CjP  \r\n\x87\n", 12);
    if (jp2 || startsWith("\xFF\x4F\xFF\x51", 4)) {
        return openJpeg2000(path, jp2, error);
    }
    const bool png = startsWith("\x89PNG\r\n\x1A\n", 8);
    if (png || startsWith("\xFF\xD8\xFF", 3)) {
        return openGreyImage(path, !png, opening, error);
    }
    *error =
        ReaderTexts::tr("no es una imagen; se espera una banda en TIFF, JPEG 2000, PNG o JPEG");
    return nullptr;
}
