#include "OpenSceneDialog.h"

#include "SceneTexts.h"
#include "scene/BandName.h"
#include "scene/Scene.h"
#include "scene/readers/ReaderTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThreadPool>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace
{

// A role's texts. The accessible names are whole sentences, not the role's
// name set into a frame, so that each language keeps its abbreviations in
// capitals and its own elision and agreement.
struct RoleTexts {
    const char *name, *choose, *sample, *number;
};

constexpr std::array<RoleTexts, 3> kRoleTexts{{
    {QT_TRANSLATE_NOOP("OpenSceneDialog", "Banda roja"),
     QT_TRANSLATE_NOOP("OpenSceneDialog", "Elegir el archivo de la banda roja"),
     QT_TRANSLATE_NOOP("OpenSceneDialog", "Banda del archivo para la banda roja"),
     QT_TRANSLATE_NOOP("OpenSceneDialog", "Número de la banda roja en el rótulo")},
    {QT_TRANSLATE_NOOP("OpenSceneDialog", "Banda del infrarrojo cercano (IRC)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Elegir el archivo de la banda del infrarrojo cercano (IRC)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Banda del archivo para la banda del infrarrojo cercano (IRC)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Número de la banda del infrarrojo cercano (IRC) en el rótulo")},
    {QT_TRANSLATE_NOOP("OpenSceneDialog", "Banda del infrarrojo de onda corta (SWIR)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Elegir el archivo de la banda del infrarrojo de onda corta (SWIR)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Banda del archivo para la banda del infrarrojo de onda corta (SWIR)"),
     QT_TRANSLATE_NOOP("OpenSceneDialog",
                       "Número de la banda del infrarrojo de onda corta (SWIR) en el rótulo")},
}};

// The rows of a file's bands the list shows before it scrolls.
constexpr int kListedBands = 7;

} // namespace

// A row's field that loses the focus while the widgets go would otherwise
// call back into a dialog already half destroyed.
OpenSceneDialog::~OpenSceneDialog()
{
    for (Row &row : m_rows)
        if (row.path)
            row.path->disconnect(this);
    if (m_orders)
        m_orders->disconnect(this);
}

OpenSceneDialog::OpenSceneDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Abrir escena"));
    auto *layout = new QVBoxLayout(this);
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->hide();
    layout->addWidget(m_note);

    // Two lines to a role, the name above its fields, so that the dialog is
    // no wider than the window in any language.
    auto *grid = new QGridLayout;
    auto *sampleHeader = new QLabel(tr("Banda del archivo"), this);
    auto *numberHeader = new QLabel(tr("Número en el rótulo"), this);
    grid->addWidget(sampleHeader, 0, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(numberHeader, 0, 3, Qt::AlignLeft | Qt::AlignBottom);
    for (int role = 0; role < 3; ++role) {
        const RoleTexts &texts = kRoleTexts[role];
        Row &row = m_rows[role];
        const int line = 2 * role;
        auto *label = new QLabel(tr(texts.name), this);
        row.path = new QLineEdit(this);
        row.path->setObjectName(QStringLiteral("path%1").arg(role));
        row.path->setMinimumWidth(320);
        label->setBuddy(row.path);
        row.choose = new QPushButton(tr("Elegir…"), this);
        row.choose->setObjectName(QStringLiteral("choose%1").arg(role));
        row.choose->setAccessibleName(tr(texts.choose));
        row.sample = new QSpinBox(this);
        row.sample->setObjectName(QStringLiteral("sample%1").arg(role));
        row.sample->setRange(1, 1);
        row.sample->setEnabled(false);
        row.sample->setAccessibleName(tr(texts.sample));
        row.number = new QLineEdit(this);
        row.number->setObjectName(QStringLiteral("number%1").arg(role));
        row.number->setMaximumWidth(60);
        row.number->setAccessibleName(tr(texts.number));
        grid->addWidget(label, line, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
        grid->addWidget(row.path, line + 1, 0);
        grid->addWidget(row.choose, line + 1, 1);
        grid->addWidget(row.sample, line + 1, 2);
        grid->addWidget(row.number, line + 1, 3);
        connect(row.choose, &QPushButton::clicked, this, [this, role] { chooseFile(role); });
        connect(row.path, &QLineEdit::editingFinished, this, [this, role] { pathChanged(role); });
        connect(row.path, &QLineEdit::textChanged, this, &OpenSceneDialog::updateAccept);
    }
    layout->addLayout(grid);

    // A file of several bands: how many, the orders proposed for them, and
    // what each band of the file is under the order chosen.
    m_stack = new QWidget(this);
    auto *stackLayout = new QVBoxLayout(m_stack);
    // Apart from the rows above, which it fills.
    stackLayout->setContentsMargins(0, fontMetrics().height() / 2, 0, 0);
    m_stackCount = new QLabel(m_stack);
    m_stackCount->setObjectName(QStringLiteral("stackCount"));
    m_stackCount->setWordWrap(true);
    stackLayout->addWidget(m_stackCount);
    m_orderLine = new QWidget(m_stack);
    auto *orderLayout = new QHBoxLayout(m_orderLine);
    orderLayout->setContentsMargins(0, 0, 0, 0);
    auto *orderLabel = new QLabel(tr("Orden de las bandas:"), m_orderLine);
    m_orders = new QComboBox(m_orderLine);
    m_orders->setObjectName(QStringLiteral("orders"));
    orderLabel->setBuddy(m_orders);
    orderLayout->addWidget(orderLabel);
    orderLayout->addWidget(m_orders, 1);
    stackLayout->addWidget(m_orderLine);
    m_noOrder = new QLabel(tr("Ningún sensor tiene ese número de bandas: elija en cada fila la "
                              "banda del archivo y su número en el rótulo."),
                           m_stack);
    m_noOrder->setObjectName(QStringLiteral("noOrder"));
    m_noOrder->setWordWrap(true);
    stackLayout->addWidget(m_noOrder);
    m_stackBands = new QTreeWidget(m_stack);
    m_stackBands->setObjectName(QStringLiteral("stackBands"));
    m_stackBands->setAccessibleName(tr("Bandas del archivo"));
    m_stackBands->setColumnCount(2);
    m_stackBands->setHeaderLabels({tr("Banda del archivo"), tr("Banda supuesta")});
    m_stackBands->setRootIsDecorated(false);
    m_stackBands->setUniformRowHeights(true);
    m_stackBands->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    stackLayout->addWidget(m_stackBands);
    m_stack->hide();
    layout->addWidget(m_stack);
    connect(m_orders, &QComboBox::currentIndexChanged, this, &OpenSceneDialog::orderChosen);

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
}

void OpenSceneDialog::fill(const SceneRequest &request, const QString &note)
{
    m_filled = request;
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    for (BandRole role : kRoles) {
        const BandSource *given = request.band(role);
        const BandSource band = given ? *given : BandSource{};
        Row &row = m_rows[int(role)];
        row.path->setText(band.path);
        takePath(int(role));
        // Kept while the file is looked at; its count then bounds it.
        row.sample->setMaximum(std::max(row.sample->maximum(), band.sample + 1));
        row.sample->setValue(band.sample + 1);
        if (!band.number.isEmpty())
            row.number->setText(band.number);
    }
    updateAccept();
}

void OpenSceneDialog::fillFromFolder(const QString &folder)
{
    const BandSearch search = searchBands({folder});
    fill(search.request, search.message);
}

SceneRequest OpenSceneDialog::request() const
{
    if (const std::optional<StackOrder> order = orderInForce())
        return stackedRequest(m_stackPath, *order);
    SceneRequest request;
    QStringList paths, filledPaths;
    for (BandRole role : kRoles) {
        const Row &row = m_rows[int(role)];
        request.bands.push_back({.path = row.path->text().trimmed(),
                                 .sample = row.sample->value() - 1,
                                 .number = row.number->text().trimmed(),
                                 .role = role});
        paths << request.bands.back().path;
        const BandSource *filled = m_filled.band(role);
        filledPaths << (filled ? filled->path : QString());
    }
    if (paths == filledPaths && !m_filled.name.isEmpty()) {
        request.sensor = m_filled.sensor;
        request.name = m_filled.name;
    } else {
        // Files chosen one by one: the sensor where all three names agree on it.
        const Sensor first = recogniseBandName(paths[0]).sensor;
        request.sensor = first;
        for (const QString &path : paths) {
            if (recogniseBandName(path).sensor != first)
                request.sensor = Sensor::Unknown;
        }
        request.name = QFileInfo(paths[0]).fileName();
    }
    return request;
}

void OpenSceneDialog::chooseFile(int role)
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Elegir la banda"), QFileInfo(m_rows[role].path->text()).absolutePath(),
        tr("Bandas (*.tif *.tiff *.TIF *.TIFF *.jp2 *.png *.jpg *.jpeg);;Todos los archivos (*)"));
    if (path.isEmpty())
        return;
    m_rows[role].path->setText(path);
    pathChanged(role);
}

void OpenSceneDialog::chooseFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Elegir la carpeta de la escena"));
    if (!folder.isEmpty())
        fillFromFolder(folder);
}

// The teacher's edit of a row's file: nothing to do where it is the same file.
void OpenSceneDialog::pathChanged(int role)
{
    if (m_rows[role].path->text().trimmed() != m_rows[role].inspected)
        takePath(role);
}

// A new file: its band number from its name, and how many bands it holds
// once it has been looked at.
void OpenSceneDialog::takePath(int role)
{
    Row &row = m_rows[role];
    row.fromOrder = false;
    const BandName name = recogniseBandName(row.path->text().trimmed());
    if (name.isBand())
        row.number->setText(name.band);
    inspect(role);
    leaveBrokenOrder();
    hideStackIfUnused();
    updateFields();
    updateAccept();
}

void OpenSceneDialog::inspect(int role)
{
    Row &row = m_rows[role];
    row.inspected = row.path->text().trimmed();
    row.bands = 0;
    const quint64 ticket = ++row.ticket;
    if (row.inspected.isEmpty()) {
        inspected(role, ticket, {});
        return;
    }
    // The header only, on a worker thread: a file on a network share or a
    // slow disk would otherwise hold the window. The watcher goes with the
    // dialog, so a look that ends after it is dropped.
    auto promise = std::make_shared<QPromise<BandFileInfo>>();
    auto *watcher = new QFutureWatcher<BandFileInfo>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, role, ticket] {
        watcher->deleteLater();
        if (watcher->future().resultCount() > 0)
            inspected(role, ticket, watcher->result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, path = row.inspected] {
        promise->addResult(inspectBandFile(path));
        promise->finish();
    });
}

void OpenSceneDialog::inspected(int role, quint64 ticket, const BandFileInfo &info)
{
    Row &row = m_rows[role];
    if (ticket != row.ticket)
        return; // the row has had another file since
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
    if (path == m_stackPath && bands == m_stackSize)
        return;
    const bool othersFree = std::all_of(m_rows.begin(), m_rows.end(), [&path](const Row &row) {
        const QString given = row.path->text().trimmed();
        return given.isEmpty() || given == path || row.fromOrder;
    });
    m_stackPath = path;
    m_stackSize = bands;
    m_stackOrders = stackOrders(bands, path);
    const QString shortName =
        m_stackCount->fontMetrics().elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle, 280);
    m_stackCount->setText(
        tr("%1 bandas en el archivo %2").arg(bands).arg(quotedFileName(shortName)));
    m_stackCount->setToolTip(path);
    {
        const QSignalBlocker quiet(m_orders);
        m_orders->clear();
        for (const StackOrder &order : m_stackOrders)
            m_orders->addItem(tr("Supuesto: %1").arg(order.description()));
        m_orders->addItem(tr("Ninguno: una banda del archivo en cada fila"));
        m_orders->setCurrentIndex(othersFree ? 0 : int(m_stackOrders.size()));
    }
    m_orderLine->setVisible(!m_stackOrders.isEmpty());
    m_noOrder->setVisible(m_stackOrders.isEmpty());
    m_stack->show();
    orderChosen();
}

void OpenSceneDialog::hideStackIfUnused()
{
    if (m_stackPath.isEmpty() || std::any_of(m_rows.begin(), m_rows.end(), [this](const Row &row) {
            return row.path->text().trimmed() == m_stackPath;
        }))
        return;
    m_stackPath.clear();
    m_stackSize = 0;
    m_stackOrders.clear();
    m_stack->hide();
    fitHeight();
}

// An order fills the three rows with the file's bands of the three roles;
// "Ninguno" leaves the rows for the teacher.
void OpenSceneDialog::orderChosen()
{
    const int index = m_orders->currentIndex();
    m_stackBands->clear();
    const bool ordered = index >= 0 && index < int(m_stackOrders.size());
    m_stackBands->setVisible(ordered);
    if (ordered) {
        const StackOrder &order = m_stackOrders[index];
        const SceneRequest stacked = stackedRequest(m_stackPath, order);
        for (BandRole role : kRoles) {
            const BandSource *band = stacked.band(role);
            Row &row = m_rows[int(role)];
            row.path->setText(m_stackPath);
            row.inspected = m_stackPath;
            row.bands = m_stackSize;
            ++row.ticket; // a look at the row's former file is no longer wanted
            row.fromOrder = true;
            row.sample->setRange(1, m_stackSize);
            row.sample->setValue(band->sample + 1);
            row.number->setText(band->number);
        }
        for (int sample = 0; sample < m_stackSize; ++sample) {
            const QString number = QLatin1String(order.numbers[std::size_t(sample)]);
            const auto kept =
                std::find_if(stacked.bands.begin(), stacked.bands.end(),
                             [sample](const BandSource &band) { return band.sample == sample; });
            const QString text = bandMenuText(stacked.sensor, {number, BandRole::None});
            m_stackBands->addTopLevelItem(
                new QTreeWidgetItem({QString::number(sample + 1),
                                     kept != stacked.bands.end()
                                         ? text
                                         : tr("%1 (no se usa en las composiciones)").arg(text)}));
        }
        const int shown = std::min(m_stackSize, kListedBands);
        m_stackBands->setFixedHeight(m_stackBands->header()->sizeHint().height() +
                                     shown * m_stackBands->sizeHintForRow(0) +
                                     2 * m_stackBands->frameWidth());
    }
    updateFields();
    updateAccept();
    fitHeight();
}

// A row given another file: the order no longer holds, and the rows are the
// teacher's again.
void OpenSceneDialog::leaveBrokenOrder()
{
    if (m_stackOrders.isEmpty() || orderInForce() ||
        m_orders->currentIndex() >= int(m_stackOrders.size()))
        return;
    {
        const QSignalBlocker quiet(m_orders);
        m_orders->setCurrentIndex(int(m_stackOrders.size()));
    }
    m_stackBands->clear();
    m_stackBands->hide();
    fitHeight();
}

std::optional<StackOrder> OpenSceneDialog::orderInForce() const
{
    const int index = m_orders->currentIndex();
    if (m_stackPath.isEmpty() || index < 0 || index >= int(m_stackOrders.size()))
        return std::nullopt;
    for (const Row &row : m_rows)
        if (row.path->text().trimmed() != m_stackPath)
            return std::nullopt;
    return m_stackOrders[index];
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

// The dialog grows and shrinks with the file's bands; its width stays.
void OpenSceneDialog::fitHeight()
{
    if (!isVisible())
        return;
    m_stack->layout()->activate();
    layout()->activate();
    // Wrapped texts take their height at the dialog's width, not at the hint's.
    resize(width(), hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height());
}

void OpenSceneDialog::updateAccept()
{
    bool complete = true;
    for (const Row &row : m_rows)
        complete = complete && !row.path->text().trimmed().isEmpty();
    m_accept->setEnabled(complete);
}
