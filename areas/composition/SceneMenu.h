#pragma once

#include "SceneOpener.h"
#include "scene/BandIndices.h"
#include "scene/BandRecipes.h"
#include "scene/SceneRequest.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <array>

class CompositionArea;
class OpenSceneDialog;
class QAction;
class QMenu;
class QWidget;
class SceneLoader;
class SignatureProbe;

// The composition area's menu and what it does: "Ver en grande", "Abrir
// escena…" (and the files and folders a drop or the command line gives),
// "Guardar la composición como imagen…", "Copiar la composición" and "Volver
// a la escena de Olinda"; while the area is selected, also the bands of each
// box, the named band recipes, the index pictures and the way back to the
// lesson's bands. The
// scenes it opens are read by `loader`.
class SceneMenu : public QObject
{
    Q_OBJECT

public:
    // `window` parents the dialogs and holds the shortcuts; the menu opens on
    // `areaFrame` and its children.
    SceneMenu(CompositionArea &area, SceneLoader &loader, QWidget *window, QWidget *areaFrame);

    QAction *openAction() const { return m_open; }
    QAction *saveAction() const { return m_save; }
    QAction *copyAction() const { return m_copy; }
    QAction *olindaAction() const { return m_olinda; }
    // "Ver en grande": the picture the menu was opened on, else the composite
    // if one is shown, else the first band.
    QAction *largeViewAction() const { return m_large; }
    // "Mostrar la clave de colores", checked while the key is drawn.
    QAction *keyAction() const { return m_key; }
    // "Brillo y contraste…", here and in the large views' menus.
    QAction *stretchAction() const { return m_stretch; }
    // "Señalar con el teclado": starts (or ends) pointing at the pictures with
    // the keys, while the area is selected.
    QAction *pointAction() const { return m_point; }

    // The signatures pinned on the pictures, as a table on the clipboard.
    void copySignatures();

    // Files and folders (a drop, the command line): opened at once where the
    // names tell the three bands, else the dialog, pre-filled.
    void openPaths(const QStringList &paths) { m_opener->openPaths(paths); }
    // The dialog "Abrir escena", pre-filled with `request`. It stays open while
    // its scene loads and after a failure, the message over it, and closes
    // once the scene is on screen or when the teacher cancels it, which also
    // cancels its load.
    OpenSceneDialog *openDialog(const SceneRequest &request = {}, const QString &note = {})
    {
        return m_opener->openDialog(request, note);
    }

    // The composite on screen as a PNG at its working size; false if none is
    // shown or it could not be written.
    bool saveComposite(const QString &path);
    // The same, a failure told in a message under the menu entry's words
    // (what the entry does once the teacher has chosen the file).
    void saveCompositeTo(const QString &path);
    void copyComposite();
    void returnToOlinda();
    // A recipe's composite, as its menu entry shows it; false where the
    // scene lacks one of its bands or the area is not selected.
    bool chooseRecipe(const BandRecipe &recipe);
    // An index picture, as its menu entry shows it; false where the scene
    // lacks one of its bands or the area is not selected.
    bool chooseIndex(IndexKind kind);

    // Pops the area's menu up at a point of the screen; asked for from the
    // keyboard, it opens with its first entry, "Ver en grande", active.
    QMenu *popUpMenu(const QPoint &globalPos, bool fromKeyboard = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void saveCompositeAs();
    void updateActions();
    void addBandMenus(QMenu *menu);
    void addSignatureEntries(QMenu *menu);
    void addCoverChoice(QMenu *menu, SignatureProbe &signatures);
    void addIndexMenu(QMenu *menu);

    CompositionArea &m_area;
    SceneLoader &m_loader;
    QWidget *m_window;
    QWidget *m_areaFrame;
    QAction *m_open, *m_save, *m_copy, *m_olinda, *m_large, *m_key, *m_stretch, *m_point;
    int m_largeTarget = 0; // what "Ver en grande" opens, chosen when the menu pops up
    QPointer<QMenu> m_menu;
    SceneOpener *m_opener = nullptr; // "Abrir escena…" and the files and folders given
};
