#include "OpenSceneDialog.h"

#include "OpenSceneRoleTexts.h"
#include "SceneTexts.h"
#include "StackOrderChoice.h"
#include "scene/BandName.h"
#include "scene/Scene.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QThreadPool>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace
{

// The file name's field: wide enough for a product's band file name.
constexpr int kPathWidth = 320;

// The rows the dialog shows before they scroll: the lesson's three and two more.
constexpr int kShownRows = 5;

} // namespace

// A row's field that loses the focus while the widgets go would otherwise
// call back into a dialog already half destroyed.
OpenSceneDialog::~OpenSceneDialog()
{
    for (Row &row : m_rows)
        row.path->disconnect(this);
}

OpenSceneDialog::OpenSceneDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Abrir escena"));
    auto *layout = new QVBoxLayout(this);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->hide();
    layout->addWidget(m_note);

    // Two lines to a band, the name above its fields, so that the dialog is
    // no wider than the window in any language; a product's many bands scroll.
    auto *rows = new QWidget;
    m_grid = new QGridLayout(rows);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->addWidget(new QLabel(tr("Banda del archivo"), rows), 0, 2,
                      Qt::AlignLeft | Qt::AlignBottom);
    m_grid->addWidget(new QLabel(tr("Número en el rótulo"), rows), 0, 3,
                      Qt::AlignLeft | Qt::AlignBottom);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("bandRows"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows);
    layout->addWidget(scroll);
    for (BandRole role : kRoles)
        addRow(role, tr(kRoleTexts[std::size_t(role)].name));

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

// A band's two lines at the end of the grid: its name, then its file, the
// file's band and the number in the caption. The lesson's rows take their
// accessible names from the role; the others from the band's number.
void OpenSceneDialog::addRow(BandRole role, const QString &title)
{
    const int index = int(m_rows.size());
    QWidget *rows = m_grid->parentWidget();
    Row &row = m_rows.emplace_back();
    row.role = role;
    row.label = new QLabel(title, rows);
    row.path = new QLineEdit(rows);
    row.path->setObjectName(QStringLiteral("path%1").arg(index));
    row.path->setMinimumWidth(kPathWidth);
    row.label->setBuddy(row.path);
    row.choose = new QPushButton(tr("Elegir…"), rows);
    row.choose->setObjectName(QStringLiteral("choose%1").arg(index));
    row.sample = new QSpinBox(rows);
    row.sample->setObjectName(QStringLiteral("sample%1").arg(index));
    row.sample->setRange(1, 1);
    row.sample->setEnabled(false);
    row.number = new QLineEdit(rows);
    row.number->setObjectName(QStringLiteral("number%1").arg(index));
    row.number->setMaximumWidth(60);
    if (role != BandRole::None) {
        const RoleTexts &texts = kRoleTexts[std::size_t(role)];
        row.choose->setAccessibleName(tr(texts.choose));
        row.sample->setAccessibleName(tr(texts.sample));
        row.number->setAccessibleName(tr(texts.number));
    } else {
        row.choose->setAccessibleName(tr("Elegir el archivo de: %1").arg(title));
        row.sample->setAccessibleName(tr("Banda del archivo para: %1").arg(title));
        row.number->setAccessibleName(tr("Número en el rótulo para: %1").arg(title));
    }
    const int line = 1 + 2 * index;
    m_grid->addWidget(row.label, line, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    m_grid->addWidget(row.path, line + 1, 0);
    m_grid->addWidget(row.choose, line + 1, 1);
    m_grid->addWidget(row.sample, line + 1, 2);
    m_grid->addWidget(row.number, line + 1, 3);
    connect(row.choose, &QPushButton::clicked, this, [this, index] { chooseFile(index); });
    connect(row.path, &QLineEdit::editingFinished, this, [this, index] { pathChanged(index); });
    connect(row.path, &QLineEdit::textChanged, this, &OpenSceneDialog::updateAccept);
}

// Back to the lesson's three rows.
void OpenSceneDialog::removeOtherRows()
{
    while (m_rows.size() > kRoles.size()) {
        Row &row = m_rows.back();
        row.path->disconnect(this);
        for (QWidget *widget : std::initializer_list<QWidget *>{row.label, row.path, row.choose,
                                                                row.sample, row.number})
            delete widget;
        m_rows.pop_back();
    }
}

void OpenSceneDialog::fill(const SceneRequest &request, const QString &note)
{
    m_filled = request;
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    removeOtherRows();
    // The lesson's bands in their rows, then the product's others in its order.
    std::vector<BandSource> others;
    std::copy_if(
        request.bands.begin(), request.bands.end(), std::back_inserter(others),
        [](const BandSource &band) { return band.role == BandRole::None && band.isSet(); });
    for (const BandSource &other : others)
        addRow(BandRole::None, bandMenuText(request.sensor, {other.number, BandRole::None}));
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const BandSource *given =
            i < kRoles.size() ? request.band(m_rows[i].role) : &others[i - kRoles.size()];
        const BandSource band = given ? *given : BandSource{};
        Row &row = m_rows[i];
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
    for (const Row &row : m_rows) {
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
        QFileInfo(m_rows[std::size_t(index)].path->text()).absolutePath(),
        tr("Bandas (*.tif *.tiff *.TIF *.TIFF *.jp2 *.png *.jpg *.jpeg);;Todos los archivos (*)"));
    if (path.isEmpty())
        return;
    m_rows[std::size_t(index)].path->setText(path);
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
    const Row &row = m_rows[std::size_t(index)];
    if (row.path->text().trimmed() != row.inspected)
        takePath(index);
}

// A new file: its band number from its name, and how many bands it holds
// once it has been looked at.
void OpenSceneDialog::takePath(int index)
{
    Row &row = m_rows[std::size_t(index)];
    row.fromOrder = false;
    const BandName name = recogniseBandName(row.path->text().trimmed());
    if (name.isBand())
        row.number->setText(name.band);
    inspect(index);
    // A row given another file: the order no longer holds, and the rows are
    // the teacher's again.
    if (!orderInForce())
        m_stack->leaveOrder();
    hideStackIfUnused();
    updateFields();
    updateAccept();
}

void OpenSceneDialog::inspect(int index)
{
    Row &row = m_rows[std::size_t(index)];
    row.inspected = row.path->text().trimmed();
    row.bands = 0;
    const quint64 ticket = ++row.ticket;
    if (row.inspected.isEmpty()) {
        inspected(index, ticket, {});
        return;
    }
    // The header only, on a worker thread: a file on a network share or a
    // slow disk would otherwise hold the window. The watcher goes with the
    // dialog, so a look that ends after it is dropped.
    auto promise = std::make_shared<QPromise<BandFileInfo>>();
    auto *watcher = new QFutureWatcher<BandFileInfo>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, index, ticket] {
        watcher->deleteLater();
        if (watcher->future().resultCount() > 0)
            inspected(index, ticket, watcher->result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, path = row.inspected] {
        promise->addResult(inspectBandFile(path));
        promise->finish();
    });
}

void OpenSceneDialog::inspected(int index, quint64 ticket, const BandFileInfo &info)
{
    // A row removed by a later fill, or given another file since.
    if (std::size_t(index) >= m_rows.size() || ticket != m_rows[std::size_t(index)].ticket)
        return;
    Row &row = m_rows[std::size_t(index)];
    row.bands = std::max(1, info.bands);
    row.sample->setRange(1, row.bands);
    if (row.bands > 1)
        showStack(row.inspected, row.bands);
    else
        hideStackIfUnused();
    updateFields();
}

bool OpenSceneDialog::isInspecting() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.bands == 0; });
}

// A file of several bands in a row. Where the other rows are free (empty, the
// same file, or filled by an earlier order), the likeliest order fills them;
// otherwise the rows stay as the teacher filled them until an order is chosen.
void OpenSceneDialog::showStack(const QString &path, int bands)
{
    const bool othersFree = std::all_of(m_rows.begin(), m_rows.end(), [&path](const Row &row) {
        const QString given = row.path->text().trimmed();
        return given.isEmpty() || given == path || row.fromOrder;
    });
    m_stack->showFile(path, bands, othersFree);
}

void OpenSceneDialog::hideStackIfUnused()
{
    const QString &path = m_stack->path();
    if (path.isEmpty() || std::any_of(m_rows.begin(), m_rows.end(), [&path](const Row &row) {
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
        removeOtherRows();
        const SceneRequest stacked = stackedRequest(m_stack->path(), *order);
        for (Row &row : m_rows) {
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
    for (const Row &row : m_rows)
        if (row.path->text().trimmed() != m_stack->path())
            return std::nullopt;
    return order;
}

// Under an order, the order numbers the rows and chooses their bands.
void OpenSceneDialog::updateFields()
{
    const bool ordered = orderInForce().has_value();
    for (Row &row : m_rows) {
        row.sample->setEnabled(!ordered && row.bands > 1);
        row.number->setEnabled(!ordered);
    }
}

// The dialog grows and shrinks with the product's bands, up to kShownRows of
// them, and with the file's bands; its width stays.
void OpenSceneDialog::fitHeight()
{
    QWidget *rows = m_grid->parentWidget();
    auto *scroll = qobject_cast<QScrollArea *>(rows->parentWidget()->parentWidget());
    const Row &first = m_rows.front();
    const int fields = std::max({first.path->sizeHint().height(), first.choose->sizeHint().height(),
                                 first.sample->sizeHint().height()});
    const int spacing = m_grid->verticalSpacing();
    const int perRow = first.label->sizeHint().height() + fields + 2 * spacing;
    const int header = m_grid->itemAtPosition(0, 2)->widget()->sizeHint().height() + spacing;
    // Rows that scroll keep their last column off the scroll bar, and the file
    // names' fields give up its room, so the dialog is no wider than without it.
    const bool scrolls = int(m_rows.size()) > kShownRows;
    const int margin = scrolls ? m_grid->horizontalSpacing() : 0;
    const int scrollBar = scrolls ? scroll->verticalScrollBar()->sizeHint().width() + margin : 0;
    m_grid->setContentsMargins(0, 0, margin, 0);
    for (Row &row : m_rows)
        row.path->setMinimumWidth(kPathWidth - scrollBar);
    scroll->setFixedHeight(header + std::min(int(m_rows.size()), kShownRows) * perRow);
    rows->setMinimumHeight(header + int(m_rows.size()) * perRow); // scrolls, never squeezes
    scroll->setMinimumWidth(rows->sizeHint().width() + scrollBar + 2 * scroll->frameWidth());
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
    const auto given = std::count_if(m_rows.begin(), m_rows.end(), [](const Row &row) {
        return !row.path->text().trimmed().isEmpty();
    });
    m_accept->setEnabled(given >= 3);
}
