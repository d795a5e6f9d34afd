#pragma once

#include "CompositeCode.h"
#include "CompositeKey.h"
#include "ShownIndex.h"
#include "controls/PictureBox.h" // complete for the meta-object of indexBoxMade()
#include "scene/BandRecipes.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class AreaScenes;

// What the composition area shows in the composite's place: one of the six
// composites of the boxes' bands, or an index picture (ShownIndex), with the
// recipe's key or the index's legend drawn over it while the key is on. It
// makes an opened scene's composite when it is shown and reuses a hidden
// one's memory for the next. It reads the scene and the boxes; it never
// changes the guns.
class ShownPicture : public QObject
{
    Q_OBJECT

public:
    // `composites` in the order of kCompositeCodes.
    ShownPicture(const std::array<PictureBox *, 6> &composites, AreaScenes &scenes);
    ~ShownPicture() override;

    const std::array<PictureBox *, 6> &composites() const { return m_composites; }
    // Shows the composite of a code, hiding the other five; an unknown code
    // leaves them as they are.
    void showComposite(int code);
    // Hides the composites and the index picture.
    void hideAll();

    // The composites' pictures and descriptions made again for the bands the
    // boxes now hold; one on screen is made again.
    void refreshComposites();

    // The composite on screen at its working size, with nothing drawn over
    // it; null when no composite is shown.
    QImage shownComposite() const;
    // The bands on the red, green and blue guns of the composite on screen;
    // empty when none is shown.
    BandTriple shownBands() const;
    // The same as titles and file names write them ("543", "12-11-4").
    QString shownBandsLabel() const;
    // The assignment of the composite on screen, if one is.
    std::optional<Assignment> shownAssignment() const;
    // Its key; empty when none is shown or no recipe names it.
    CompositeKey shownKey() const;
    const BandRecipe *shownRecipe() const;

    // The key or legend drawn over the picture: off at start, on once a
    // recipe or an index is chosen; a screen reader hears it either way.
    bool keyShown() const { return m_keyShown; }
    void setKeyShown(bool shown);

    // An index picture of two bands, in the composite's place, as ShownIndex
    // makes it.
    QStringList indexMissing(IndexKind kind) const { return m_index.missing(kind); }
    std::optional<IndexInput> indexInput(IndexKind kind) const { return m_index.input(kind); }
    bool showIndex(IndexKind kind) { return m_index.show(kind); }
    std::optional<IndexKind> shownIndex() const { return m_index.kind(); }
    bool refreshIndex() { return m_index.refresh(); }
    QImage shownIndexPicture() const { return m_index.picture(); }
    IndexLegend shownLegend() const { return m_index.legend(); }
    std::function<QString(QPoint, bool)> indexProbe() const { return m_index.probe(); }
    PictureBox *indexBox() const { return m_index.box(); }

signals:
    // A composite or an index picture was shown or hidden.
    void changed(bool shown);
    // The index picture's box, made when the first index is shown.
    void indexBoxMade(PictureBox *box);

private:
    void compositeShownOrHidden(std::size_t index, bool shown);
    CompositeKey keyOf(std::size_t composite) const;
    std::array<QString, 3> onGunsOf(std::size_t composite) const;

    std::array<PictureBox *, 6> m_composites;
    AreaScenes &m_scenes;
    // The window's own descriptions of the built-in scene's lesson composites.
    std::array<QString, 6> m_windowTexts;
    std::unique_ptr<QObject> m_watch;
    bool m_keyShown = false;
    ShownIndex m_index;
};
