/*
 * Builds what leaves the program from the composite's place. It reads the area's scenes and shown
 * picture through references it keeps, so each call describes what is on screen at that moment. In
 * asDrawn, fields and fileName alike, an index picture on screen takes precedence over the
 * composites. The first composite box and the index box give the font and drawn width, so that a
 * key or legend on the saved picture is scaled as it appears on screen.
 */
#include "CompositionExport.h"

#include "AreaScenes.h"
#include "LargeView.h"
#include "SceneTexts.h"
#include "ShownPicture.h"
#include "controls/PictureBox.h"
#include "controls/PictureGeometry.h"

#include <QCoreApplication>

namespace
{

// How wide the box draws a picture, in logical pixels.
int drawnWidth(const PictureBox &box, QSize picture)
{
    // A box that keeps proportions draws the picture fitted inside its size; otherwise the picture
    // fills the box's full width.
    return box.keepsProportions() ? fittedRect(box.size(), picture).width() : box.width();
}

} // namespace

CompositionExport::CompositionExport(const AreaScenes &scenes, const ShownPicture &shown)
    : m_scenes(scenes), m_shown(shown)
{
}

bool CompositionExport::isEmpty() const
{
    // There is nothing to export only when there is neither a composite nor an index.
    return m_shown.shownComposite().isNull() && !m_shown.shownIndex();
}

QString CompositionExport::sceneName() const
{
    const QString &name = m_scenes.scene().name;
    // An empty name means the built-in scene.
    return name.isEmpty() ? QStringLiteral("Olinda") : name;
}

QImage CompositionExport::asDrawn() const
{
    if (m_shown.shownIndex()) {
        const QImage index = m_shown.shownIndexPicture();
        // The legend is drawn only when the key is shown on screen. The box's drawn width lets the
        // overlay scale to the picture's own width.
        if (!m_shown.keyShown())
            return index;
        const PictureBox &box = *m_shown.indexBox();
        return withLegend(index, m_shown.shownLegend(), box.font(), drawnWidth(box, index.size()));
    }
    const QImage composite = m_shown.shownComposite();
    const CompositeKey key = m_shown.shownKey();
    // A missing composite, a hidden key or an empty key each return the composite without an
    // overlay.
    if (composite.isNull() || !m_shown.keyShown() || key.isEmpty())
        return composite;
    const PictureBox &box = *m_shown.composites()[0];
    return withKey(composite, key, box.font(), drawnWidth(box, composite.size()));
}

QList<std::pair<QString, QString>> CompositionExport::fields() const
{
    const Scene &scene = m_scenes.scene();
    const Sensor sensor = m_scenes.boxes().sensor();
    QList<std::pair<QString, QString>> fields;
    // An index gives its formula for the sensor and the bands at hand, in place of the gun fields.
    if (const std::optional<IndexKind> kind = m_shown.shownIndex()) {
        const SpectralIndex &index = spectralIndex(*kind);
        fields = {
            {QStringLiteral("Title"),
             LargeView::title(scene.name, QString::fromLatin1(index.name))},
            {QStringLiteral("Description"), m_shown.shownLegend().description()},
            {QStringLiteral("Source"), sensorName(sensor)},
            {QStringLiteral("Software"), QStringLiteral("Vistral")},
            {QStringLiteral("Scene"), sceneName()},
            {QStringLiteral("Index"), index.formula(sensor, m_scenes.boxes().available())},
        };
    } else {
        const BandTriple bands = m_shown.shownBands();
        // With no bands shown there are no fields at all, not even "Software".
        if (bands.isEmpty())
            return {};
        QString description;
        // The description of the last visible composite box is kept.
        for (const PictureBox *composite : m_shown.composites())
            if (!composite->isHidden())
                description = composite->accessibleDescription();
        fields = {
            {QStringLiteral("Title"),
             LargeView::title(scene.name, LargeView::compositeName(m_shown.shownBandsLabel()))},
            {QStringLiteral("Description"), description},
            {QStringLiteral("Source"), sensorName(sensor)},
            {QStringLiteral("Software"), QStringLiteral("Vistral")},
            {QStringLiteral("Scene"), sceneName()},
            {QStringLiteral("Red"), bands.red},
            {QStringLiteral("Green"), bands.green},
            {QStringLiteral("Blue"), bands.blue},
        };
        if (const BandRecipe *recipe = m_shown.shownRecipe())
            fields.append({QStringLiteral("Recipe"), recipe->name()});
        if (const std::optional<Assignment> assignment = m_shown.shownAssignment()) {
            // The range each gun's band is drawn over, so that the picture's
            // brightness can be told apart from the scene's.
            const BandStretches &stretches = m_scenes.stretches();
            const char *guns[] = {"red", "green", "blue"};
            QStringList stretch;
            for (Gun gun : kGuns) {
                // bandOn() gives the box on the gun, and held() gives the scene band that box
                // holds, whose stretch and histogram are read.
                const auto band = std::size_t(m_scenes.boxes().held(assignment->bandOn(gun)));
                stretch << QStringLiteral("%1: %2").arg(
                    QLatin1String(guns[gunIndex(gun)]),
                    stretchField(stretches.stretchOf(scene, band),
                                 stretches.histogram(scene, band)->isReflectance(),
                                 !stretches.isChosen(band)));
            }
            // The result reads "red: …; green: …; blue: …".
            fields.append({QStringLiteral("Stretch"), stretch.join(QStringLiteral("; "))});
        }
    }
    // A sensor the names did not tell has no name to give.
    fields.removeIf([](const auto &field) { return field.second.isEmpty(); });
    return fields;
}

QString CompositionExport::fileName() const
{
    const QString &name = m_scenes.scene().name;
    // fileNamePart may leave nothing of the name; a translated word then starts the file name
    // instead.
    QString scene = name.isEmpty() ? QStringLiteral("olinda") : fileNamePart(name);
    if (scene.isEmpty())
        scene = QCoreApplication::translate(
            "SceneMenu", "escena", "the start of a file name, where the scene's name leaves none");
    if (const std::optional<IndexKind> index = m_shown.shownIndex()) // "olinda-ndvi.png"
        return QStringLiteral("%1-%2.png").arg(scene, QLatin1String(spectralIndex(*index).id));
    const QString bands = fileNamePart(m_shown.shownBandsLabel());
    // With a recipe, its lowercased name is appended, as in
    // "olinda-composicion-432-infrarrojo-color.png".
    if (const BandRecipe *recipe = m_shown.shownRecipe())
        return QCoreApplication::translate("SceneMenu", "%1-composicion-%2-%3.png")
            .arg(scene, bands, fileNamePart(recipe->name().toLower()));
    return QCoreApplication::translate("SceneMenu", "%1-composicion-%2.png").arg(scene, bands);
}
