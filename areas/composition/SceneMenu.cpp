#include "SceneMenu.h"

#include "CompositionArea.h"
#include "PixelProbe.h"
#include "PointingTexts.h"
#include "SceneLoader.h"
#include "SceneMenuTexts.h"
#include "SceneTexts.h"
#include "SignatureProbe.h"
#include "scene/CoverReflectances.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <utility>

SceneMenu::SceneMenu(CompositionArea &area, SceneLoader &loader, QWidget *window,
                     QWidget *areaFrame)
    : QObject(window), m_area(area), m_loader(loader), m_window(window), m_areaFrame(areaFrame)
{
    m_open = new QAction(tr("Abrir escena…"), this);
    m_open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_save = new QAction(tr("Guardar la composición como imagen…"), this);
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_copy = new QAction(tr("Copiar la composición"), this);
    m_copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_olinda = new QAction(tr("Volver a la escena de Olinda"), this);
    m_large = new QAction(tr("Ver en grande"), this);
    m_key = new QAction(tr("Mostrar la clave de colores"), this);
    m_key->setCheckable(true);
    connect(m_key, &QAction::toggled, this, [this](bool on) { m_area.setKeyShown(on); });
    m_stretch = new QAction(tr("Brillo y contraste…"), this);
    connect(m_stretch, &QAction::triggered, this, [this] { m_area.openStretchWindow(); });
    m_area.largeViews().setMenuAction(m_stretch);
    connect(m_large, &QAction::triggered, this,
            [this] { m_area.largeViews().open(m_largeTarget); });
    m_point = new QAction(PointingTexts::entry(), this);
    m_point->setShortcut(PointingTexts::key());
    connect(m_point, &QAction::triggered, this, [this] {
        if (m_area.probe().isPointing())
            m_area.probe().stopPointing();
        else if (m_area.isActive())
            m_area.probe().startPointing();
    });
    for (QAction *action : {m_open, m_save, m_copy, m_olinda, m_point})
        action->setShortcutContext(Qt::WindowShortcut);
    m_window->addActions({m_open, m_save, m_copy, m_olinda, m_point});
    connect(m_open, &QAction::triggered, this, [this] { openDialog(); });
    connect(m_save, &QAction::triggered, this, &SceneMenu::saveCompositeAs);
    connect(m_copy, &QAction::triggered, this, &SceneMenu::copyComposite);
    connect(m_olinda, &QAction::triggered, this, &SceneMenu::returnToOlinda);
    m_area.setCompositeShownListener([this](bool) { updateActions(); });
    connect(&m_loader, &SceneLoader::loadEnded, this, &SceneMenu::updateActions);
    // After the entries are brought up to date, a dialog whose scene is shown closes.
    m_opener = new SceneOpener(m_loader, m_window, this);
    m_areaFrame->installEventFilter(this);
    updateActions();
}

void SceneMenu::updateActions()
{
    const bool shown = !m_area.exporter().isEmpty();
    m_save->setEnabled(shown);
    m_copy->setEnabled(shown);
    m_olinda->setEnabled(!m_area.showsOlinda());
    m_key->setChecked(m_area.keyShown()); // a recipe turns the key on
}

bool SceneMenu::saveComposite(const QString &path)
{
    QImage composite = m_area.exporter().asDrawn();
    if (composite.isNull())
        return false;
    for (const auto &[key, value] : m_area.exporter().fields())
        composite.setText(key, value);
    return composite.save(path, "PNG");
}

void SceneMenu::saveCompositeAs()
{
    if (m_area.exporter().isEmpty())
        return;
    QString path = QFileDialog::getSaveFileName(m_window, tr("Guardar la composición como imagen"),
                                                QDir::home().filePath(m_area.exporter().fileName()),
                                                tr("Imagen PNG (*.png)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    saveCompositeTo(path);
}

void SceneMenu::saveCompositeTo(const QString &path)
{
    if (!saveComposite(path))
        m_loader.report(
            tr("No se pudo guardar la composición en %1: compruebe que la carpeta existe y "
               "que se puede escribir en ella.")
                .arg(QDir::toNativeSeparators(path)),
            nullptr, tr("Guardar la composición como imagen"));
}

void SceneMenu::copyComposite()
{
    const QImage composite = m_area.exporter().asDrawn();
    if (!composite.isNull())
        QGuiApplication::clipboard()->setImage(composite);
}

void SceneMenu::returnToOlinda()
{
    m_loader.cancel(); // a load under way would replace it again
    m_area.showScene(nullptr);
    updateActions();
}

QMenu *SceneMenu::popUpMenu(const QPoint &globalPos, bool fromKeyboard)
{
    if (m_menu)
        return m_menu;
    updateActions();
    m_menu = new QMenu(m_window);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    m_largeTarget = m_area.largeViews().targetAt(globalPos);
    m_menu->addAction(m_large);
    if (m_area.isActive())
        m_menu->addAction(m_point);
    m_menu->addSeparator();
    if (m_area.isActive()) {
        addBandMenus(m_menu);
        m_menu->addSeparator();
    }
    m_menu->addAction(m_open);
    m_menu->addAction(m_save);
    m_menu->addAction(m_copy);
    m_menu->addSeparator();
    m_menu->addAction(m_olinda);
    m_menu->popup(globalPos);
    // From the keyboard the menu starts on its first entry, so that Return
    // runs it at once rather than only marking it.
    if (fromKeyboard)
        m_menu->setActiveAction(m_large);
    return m_menu;
}

// One submenu per box with the scene's bands, the recipes the scene's sensor
// makes (those whose bands the scene lacks disabled, saying which), and the
// way back to the lesson's bands.
void SceneMenu::addBandMenus(QMenu *menu)
{
    const BoxBands &boxes = m_area.boxes();
    const std::array<QString, 3> captions = m_area.boxCaptions();
    for (int box = 0; box < 3; ++box) {
        QMenu *bands = menu->addMenu(tr("Recuadro %1: %2").arg(box + 1).arg(captions[box]));
        for (const int index : boxes.inBandOrder()) {
            const OfferedBand &band = boxes.offered()[std::size_t(index)];
            if (band.number.isEmpty())
                continue;
            QAction *action = bands->addAction(bandMenuText(boxes.sensor(), band));
            action->setCheckable(true);
            action->setChecked(boxes.held(box) == index);
            connect(action, &QAction::triggered, this,
                    [this, box, index] { m_area.putBand(box, index); });
        }
    }
    QMenu *recipes = menu->addMenu(tr("Combinaciones de bandas"));
    const QList<const BandRecipe *> known = bandRecipesFor(boxes.sensor());
    for (const BandRecipe *recipe : known) {
        // B8A where the scene lacks B08: the entry names the bands it takes.
        const BandTriple bands = recipe->bands(boxes.sensor(), boxes.available());
        const QStringList missing = boxes.missing(bands);
        QString text = recipeLabel(*recipe, bands);
        QAction *action = recipes->addAction(withMissing(text, missing, boxes.coming()));
        action->setEnabled(missing.isEmpty());
        connect(action, &QAction::triggered, this, [this, recipe] { chooseRecipe(*recipe); });
    }
    recipes->setEnabled(!known.isEmpty());
    // A scene without one of the lesson's bands says which; entering the area
    // still brings back the bands in their place.
    const std::array<QString, 3> lesson = boxes.lessonRoleNumbers();
    QAction *back = menu->addAction(
        withMissing(tr("La lección: bandas %1, %2, %3").arg(lesson[0], lesson[1], lesson[2]),
                    boxes.missingLesson(), {}));
    back->setEnabled(boxes.missingLesson().isEmpty() &&
                     (!boxes.isLesson() || !m_area.exporter().isEmpty()));
    connect(back, &QAction::triggered, this, [this] { m_area.showLessonBands(); });
    addIndexMenu(menu);
    menu->addAction(m_key);
    menu->addAction(m_stretch);
    addSignatureEntries(menu);
}

// The signature chart's entries: its reference curves, the pins cleared or
// copied. They act on the probe alone.
void SceneMenu::addSignatureEntries(QMenu *menu)
{
    SignatureProbe &signatures = m_area.probe().signatures();
    menu->addSeparator();
    // Over a file's own values there are none to show: the entry is greyed,
    // and the chart's axis says why.
    QAction *references = menu->addAction(tr("Mostrar las curvas de referencia"));
    references->setCheckable(true);
    references->setChecked(signatures.referencesShown());
    references->setEnabled(signatures.hasReferences());
    connect(references, &QAction::toggled, this,
            [&signatures](bool on) { signatures.setReferencesShown(on); });
    addCoverChoice(menu, signatures);
    QAction *clear = menu->addAction(tr("Quitar las firmas fijadas"));
    clear->setEnabled(!signatures.pins().empty());
    connect(clear, &QAction::triggered, this, [&signatures] { signatures.clearPins(); });
    QAction *copy = menu->addAction(tr("Copiar las firmas fijadas"));
    copy->setEnabled(!signatures.pins().empty());
    connect(copy, &QAction::triggered, this, &SceneMenu::copySignatures);
}

// Which reference curves: the covers the key names, or any the teacher picks.
void SceneMenu::addCoverChoice(QMenu *menu, SignatureProbe &signatures)
{
    QMenu *covers = menu->addMenu(tr("Curvas de referencia"));
    covers->setEnabled(signatures.hasReferences() && signatures.referencesShown());
    QAction *key = covers->addAction(tr("Las que nombra la clave"));
    key->setCheckable(true);
    key->setChecked(signatures.followsKey());
    connect(key, &QAction::triggered, this, [&signatures] { signatures.followKey(); });
    covers->addSeparator();
    const QStringList shown = signatures.shownCovers();
    for (const ReferenceSpectrum &cover : signatures.signature().references().covers) {
        QAction *entry = covers->addAction(cover.name);
        entry->setCheckable(true);
        entry->setChecked(shown.contains(cover.source));
        connect(entry, &QAction::toggled, this, [&signatures, source = cover.source](bool on) {
            signatures.setCoverShown(source, on);
        });
    }
}

void SceneMenu::copySignatures()
{
    const QString table = m_area.probe().signatures().pinnedTable();
    if (!table.isEmpty())
        QGuiApplication::clipboard()->setText(table);
}

// The index pictures, each with what it shows; one whose bands the scene
// lacks disabled, saying which.
void SceneMenu::addIndexMenu(QMenu *menu)
{
    QMenu *indices = menu->addMenu(tr("Índices"));
    for (const SpectralIndex &index : spectralIndices()) {
        const QStringList missing = m_area.shown().indexMissing(index.kind);
        QAction *action = indices->addAction(
            withMissing(indexEntryText(index.kind), missing, m_area.boxes().coming()));
        action->setEnabled(missing.isEmpty());
        action->setCheckable(true);
        action->setChecked(m_area.shown().shownIndex() == index.kind);
        connect(action, &QAction::triggered, this,
                [this, kind = index.kind] { chooseIndex(kind); });
    }
}

bool SceneMenu::chooseIndex(IndexKind kind)
{
    const bool chosen = m_area.chooseIndex(kind);
    updateActions();
    return chosen;
}

bool SceneMenu::chooseRecipe(const BandRecipe &recipe)
{
    const bool chosen = m_area.chooseRecipe(recipe);
    updateActions();
    return chosen;
}

// The menu on the area's pictures and frame, and from the keyboard (the Menu
// key, Shift+F10) while one of the area's controls has the focus. Some
// windowing systems also turn the Menu key into a menu request of their own:
// both come to one menu.
bool SceneMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_areaFrame)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        popUpMenu(request->globalPos(), request->reason() == QContextMenuEvent::Keyboard);
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        QWidget *focus = m_areaFrame->window()->focusWidget();
        if ((menuKey || shiftF10) && focus && m_areaFrame->isAncestorOf(focus)) {
            popUpMenu(focus->mapToGlobal(focus->rect().center()), true);
            event->accept();
            return true;
        }
    }
    return false;
}
