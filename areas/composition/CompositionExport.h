#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <utility>

class AreaScenes;
class ShownPicture;

// What the composite's place holds as it leaves the program, saved or copied:
// the picture as drawn (with its key or legend where that is drawn on
// screen), the PNG text fields that say what it is, and its file name.
class CompositionExport
{
public:
    CompositionExport(const AreaScenes &scenes, const ShownPicture &shown);

    // Nothing to export: no composite and no index shown.
    bool isEmpty() const;
    // The composite or index picture at its working size, as the box draws it.
    QImage asDrawn() const;
    // "Title", "Description", "Source" (the sensor) and "Software", PNG's own
    // keywords, then "Scene", the bands on "Red", "Green" and "Blue", and
    // "Recipe" where one names the composite (for an index, "Index" with its
    // formula). None when nothing is shown.
    QList<std::pair<QString, QString>> fields() const;
    // "olinda-composicion-543.png", with the recipe that names the composite
    // "olinda-composicion-432-infrarrojo-color.png", "olinda-ndvi.png"; the
    // scene's name, the bands and the recipe's name made safe for a file name.
    QString fileName() const;

private:
    QString sceneName() const;

    const AreaScenes &m_scenes;
    const ShownPicture &m_shown;
};
