#include "SceneMenuTexts.h"

#include <QCoreApplication>
#include <array>

namespace
{

// The menu's words keep its context for the translators.
struct EntryTexts {
    Q_DECLARE_TR_FUNCTIONS(SceneMenu)
};

} // namespace

QString withMissing(const QString &text, const QStringList &missing, const QStringList &coming)
{
    // Each band as it is: one the product lacks is missing, one still being
    // read will be there in a moment; an entry lacking both says both.
    QStringList lacking, read;
    for (const QString &band : missing)
        (coming.contains(band, Qt::CaseInsensitive) ? read : lacking) << band;
    QString said = text;
    if (!lacking.isEmpty()) {
        const QString list = lacking.join(QStringLiteral(", "));
        said = lacking.size() == 1 ? EntryTexts::tr("%1: falta la banda %2").arg(said, list)
                                   : EntryTexts::tr("%1: faltan las bandas %2").arg(said, list);
    }
    if (!read.isEmpty()) {
        const QString list = read.join(QStringLiteral(", "));
        if (lacking.isEmpty())
            said = read.size() == 1
                       ? EntryTexts::tr("%1: se está leyendo la banda %2").arg(said, list)
                       : EntryTexts::tr("%1: se están leyendo las bandas %2").arg(said, list);
        else
            said = read.size() == 1
                       ? EntryTexts::tr("%1; se está leyendo la banda %2").arg(said, list)
                       : EntryTexts::tr("%1; se están leyendo las bandas %2").arg(said, list);
    }
    return said;
}

QString indexEntryText(IndexKind kind)
{
    static constexpr std::array<const char *, 3> kTexts{
        QT_TRANSLATE_NOOP("SceneMenu", "NDVI (vegetación)"),
        QT_TRANSLATE_NOOP("SceneMenu", "NDWI (agua)"),
        QT_TRANSLATE_NOOP("SceneMenu", "NBR (zonas quemadas)"),
    };
    return EntryTexts::tr(kTexts[std::size_t(kind)]);
}
