#include "OpenSceneDialog.h"

#include "BandFileRows.h"
#include "OpenSceneRoleTexts.h"
#include "SceneTexts.h"
#include "StackOrderChoice.h"
#include "scene/BandName.h"
#include "scene/Scene.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

// A row's field that loses the focus while the widgets go would otherwise
// call back into a dialog already half destroyed.
OpenSceneDialog::~OpenSceneDialog()
{
    m_rows->disconnect(this);
}

OpenSceneDialog::OpenSceneDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Abrir escena"));
    auto *layout = new QVBoxLayout(this);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->hide();
    layout->addWidget(m_note);

    m_rows = new BandFileRows(this);
    layout->addWidget(m_rows);
    connect(m_rows, &BandFileRows::chooseClicked, this, &OpenSceneDialog::chooseFile);
    connect(m_rows, &BandFileRows::pathEdited, this, &OpenSceneDialog::pathChanged);
    connect(m_rows, &BandFileRows::pathTextChanged, this, &OpenSceneDialog::updateAccept);
    connect(m_rows, &BandFileRows::inspected, this, &OpenSceneDialog::inspected);
    for (BandRole role : kRoles)
        m_rows->add(role, tr(kRoleTexts[std::size_t(role)].name));

    m_stack = new StackOrderChoice(this);
    layout->addWidget(m_stack);
    connect(m_stack, &StackOrderChoice::orderChanged, this, &OpenSceneDialog::orderChosen);

    auto *buttons = new QDialogButtonBox(this);
    auto *folder = buttons->addButton(tr("Carpeta…"), QDialogButtonBox::ActionRole);
    folder->setObjectName(QStringLiteral("folder"));
    m_accept = buttons->addButton(tr("Aceptar"), QDialogButtonBox::AcceptRole);
    m_accept->setObjectName(QStringLiteral("accept"));
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole);
    connect(folder, &QPushButton::clicked, this, &OpenSceneDialog::chooseFolder);
    connect(buttons, &QDialogButtonBox::accepted, this, &OpenSceneDialog::openRequested);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    updateAccept();
    fitHeight();
}

void OpenSceneDialog::fill(const SceneRequest &request, const QString &note)
{
    m_filled = request;
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    m_rows->removeOthers();
    // The lesson's bands in their rows, then the product's others in its order.
    std::vector<BandSource> others;
    std::copy_if(
        request.bands.begin(), request.bands.end(), std::back_inserter(others),
        [](const BandSource &band) { return band.role == BandRole::None && band.isSet(); });
    for (const BandSource &other : others)
        m_rows->add(BandRole::None, bandMenuText(request.sensor, {other.number, BandRole::None}));
    for (std::size_t i = 0; i < m_rows->rows().size(); ++i) {
        const BandSource *given =
            i < kRoles.size() ? request.band(m_rows->rows()[i].role) : &others[i - kRoles.size()];
        const BandSource band = given ? *given : BandSource{};
        BandFileRow &row = m_rows->rows()[i];
        row.path->setText(band.path);
        takePath(int(i));
        // Kept while the file is looked at; its count then bounds it.
        row.sample->setMaximum(std::max(row.sample->maximum(), band.sample + 1));
        row.sample->setValue(band.sample + 1);
        if (!band.number.isEmpty())
            row.number->setText(band.number);
    }
    updateAccept();
    fitHeight();
}

void OpenSceneDialog::fillFromFolder(const QString &folder)
{
    const BandSearch search = searchBands({folder});
    fill(search.request, search.message);
}

SceneRequest OpenSceneDialog::request() const
{
    if (const std::optional<StackOrder> order = orderInForce())
        return stackedRequest(m_stack->path(), *order);
    SceneRequest request;
    for (const BandFileRow &row : m_rows->rows()) {
        const QString path = row.path->text().trimmed();
        if (row.role == BandRole::None && path.isEmpty())
            continue;
        request.bands.push_back({.path = path,
                                 .sample = row.sample->value() - 1,
                                 .number = row.number->text().trimmed(),
                                 .role = row.role});
    }
    // The product filled in keeps its name and sensor while its files stay.
    if (!m_filled.name.isEmpty() && request.sameFiles(m_filled)) {
        request.sensor = m_filled.sensor;
        request.name = m_filled.name;
        return request;
    }
    request.nameFromFiles();
    return request;
}

void OpenSceneDialog::chooseFile(int index)
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Elegir la banda"),
        QFileInfo(m_rows->rows()[std::size_t(index)].path->text()).absolutePath(),
        tr("Bandas (*.tif *.tiff *.TIF *.TIFF *.jp2 *.png *.jpg *.jpeg);;Todos los archivos (*)"));
    if (path.isEmpty())
        return;
    m_rows->rows()[std::size_t(index)].path->setText(path);
    pathChanged(index);
}

void OpenSceneDialog::chooseFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Elegir la carpeta de la escena"));
    if (!folder.isEmpty())
        fillFromFolder(folder);
}

// The teacher's edit of a row's file: nothing to do where it is the same file.
void OpenSceneDialog::pathChanged(int index)
{
    const BandFileRow &row = m_rows->rows()[std::size_t(index)];
    if (row.path->text().trimmed() != row.inspected)
        takePath(index);
}

// A new file: its band number from its name, and how many bands it holds
// once it has been looked at.
void OpenSceneDialog::takePath(int index)
{
    BandFileRow &row = m_rows->rows()[std::size_t(index)];
    row.fromOrder = false;
    const BandName name = recogniseBandName(row.path->text().trimmed());
    if (name.isBand())
        row.number->setText(name.band);
    m_rows->inspect(index);
    // A row given another file: the order no longer holds, and the rows are
    // the teacher's again.
    if (!orderInForce())
        m_stack->leaveOrder();
    hideStackIfUnused();
    updateFields();
    updateAccept();
}

void OpenSceneDialog::inspected(int index)
{
    const BandFileRow &row = m_rows->rows()[std::size_t(index)];
    if (row.bands > 1)
        showStack(row.inspected, row.bands);
    else
        hideStackIfUnused();
    updateFields();
}

bool OpenSceneDialog::isInspecting() const
{
    return m_rows->isInspecting();
}

// A file of several bands in a row. Where the other rows are free (empty, the
// same file, or filled by an earlier order), the likeliest order fills them;
// otherwise the rows stay as the teacher filled them until an order is chosen.
void OpenSceneDialog::showStack(const QString &path, int bands)
{
    const std::vector<BandFileRow> &rows = m_rows->rows();
    const bool othersFree = std::all_of(rows.begin(), rows.end(), [&path](const BandFileRow &row) {
        const QString given = row.path->text().trimmed();
        return given.isEmpty() || given == path || row.fromOrder;
    });
    m_stack->showFile(path, bands, othersFree);
}

void OpenSceneDialog::hideStackIfUnused()
{
    const QString &path = m_stack->path();
    const std::vector<BandFileRow> &rows = m_rows->rows();
    if (path.isEmpty() || std::any_of(rows.begin(), rows.end(), [&path](const BandFileRow &row) {
            return row.path->text().trimmed() == path;
        }))
        return;
    m_stack->forget();
    fitHeight();
}

// An order fills the lesson's rows with the file's bands of the three roles
// and opens all its bands; "Ninguno" leaves the rows for the teacher.
void OpenSceneDialog::orderChosen()
{
    if (const std::optional<StackOrder> order = m_stack->chosen()) {
        m_rows->removeOthers();
        const SceneRequest stacked = stackedRequest(m_stack->path(), *order);
        for (BandFileRow &row : m_rows->rows()) {
            const BandSource *band = stacked.band(row.role);
            row.path->setText(m_stack->path());
            row.inspected = m_stack->path();
            row.bands = m_stack->size();
            ++row.ticket; // a look at the row's former file is no longer wanted
            row.fromOrder = true;
            row.sample->setRange(1, m_stack->size());
            row.sample->setValue(band ? band->sample + 1 : 1);
            row.number->setText(band ? band->number : QString());
        }
    }
    updateFields();
    updateAccept();
    fitHeight();
}

std::optional<StackOrder> OpenSceneDialog::orderInForce() const
{
    const std::optional<StackOrder> order = m_stack->chosen();
    if (!order)
        return std::nullopt;
    for (const BandFileRow &row : m_rows->rows())
        if (row.path->text().trimmed() != m_stack->path())
            return std::nullopt;
    return order;
}

// Under an order, the order numbers the rows and chooses their bands.
void OpenSceneDialog::updateFields()
{
    const bool ordered = orderInForce().has_value();
    for (BandFileRow &row : m_rows->rows()) {
        row.sample->setEnabled(!ordered && row.bands > 1);
        row.number->setEnabled(!ordered);
    }
}

// The dialog grows and shrinks with the product's bands and with the file's
// bands; its width stays.
void OpenSceneDialog::fitHeight()
{
    m_rows->fit();
    if (!isVisible())
        return;
    m_stack->layout()->activate();
    layout()->activate();
    // Wrapped texts take their height at the dialog's width, not at the hint's.
    resize(width(), hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height());
}

void OpenSceneDialog::updateAccept()
{
    // Three bands make a composite; the lesson's rows may be left empty.
    m_accept->setEnabled(m_rows->filled() >= 3);
}
