/*
 * A widget that offers the band orders proposed for a stacked file, with a last entry for none,
 * and lists what each of the file's bands becomes under the order chosen. showFile refills the
 * combo box with its signals blocked, then lists the bands and emits orderChanged once. A change
 * made in the box does the same through the constructor's connection. chosen() maps the box's
 * entry to a proposed order; the last entry, an empty box or no file gives none.
 */
#include "StackOrderChoice.h"

#include "SceneTexts.h"
#include "scene/readers/ReaderTexts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
// The rows of a file's bands the list shows before it scrolls.
constexpr int kListedBands = 7;
} // namespace

StackOrderChoice::StackOrderChoice(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // Apart from the rows above, which it fills.
    layout->setContentsMargins(0, fontMetrics().height() / 2, 0, 0);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("stackCount"));
    m_count->setWordWrap(true);
    layout->addWidget(m_count);
    m_orderLine = new QWidget(this);
    auto *orderLayout = new QHBoxLayout(m_orderLine);
    orderLayout->setContentsMargins(0, 0, 0, 0);
    auto *orderLabel = new QLabel(tr("Orden de las bandas:"), m_orderLine);
    m_orders = new QComboBox(m_orderLine);
    m_orders->setObjectName(QStringLiteral("orders"));
    orderLabel->setBuddy(m_orders);
    orderLayout->addWidget(orderLabel);
    orderLayout->addWidget(m_orders, 1);
    layout->addWidget(m_orderLine);
    m_noOrder = new QLabel(tr("Ningún sensor tiene ese número de bandas: elija en cada fila la "
                              "banda del archivo y su número en el rótulo."),
                           this);
    m_noOrder->setObjectName(QStringLiteral("noOrder"));
    m_noOrder->setWordWrap(true);
    layout->addWidget(m_noOrder);
    m_bands = new QTreeWidget(this);
    m_bands->setObjectName(QStringLiteral("stackBands"));
    m_bands->setAccessibleName(tr("Bandas del archivo"));
    m_bands->setColumnCount(2);
    m_bands->setHeaderLabels({tr("Banda del archivo"), tr("Banda supuesta")});
    m_bands->setRootIsDecorated(false);
    m_bands->setUniformRowHeights(true);
    m_bands->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(m_bands);
    // Hidden until showFile has a file to describe.
    hide();
    connect(m_orders, &QComboBox::currentIndexChanged, this, [this] {
        listBands();
        emit orderChanged();
    });
}

// The box would otherwise tell of its last change while the dialog goes.
StackOrderChoice::~StackOrderChoice()
{
    // Child widgets are destroyed by QWidget's destructor after this body, so without this the
    // box's signal could still reach this object's lambda.
    m_orders->disconnect(this);
}

void StackOrderChoice::showFile(const QString &path, int bands, bool propose)
{
    // The same file with the same band count keeps the order the user picked.
    if (path == m_path && bands == m_size)
        return;
    m_path = path;
    m_size = bands;
    m_proposed = stackOrders(bands, path);
    const QString shortName =
        m_count->fontMetrics().elidedText(QFileInfo(path).fileName(), Qt::ElideMiddle, 280);
    m_count->setText(tr("%1 bandas en el archivo %2").arg(bands).arg(quotedFileName(shortName)));
    m_count->setToolTip(path);
    {
        // Blocked while clearing and refilling, so listBands and orderChanged run once below
        // rather than for each index passing through.
        const QSignalBlocker quiet(m_orders);
        m_orders->clear();
        for (const StackOrder &order : m_proposed)
            m_orders->addItem(tr("Supuesto: %1").arg(order.description()));
        m_orders->addItem(tr("Ninguno: una banda del archivo en cada fila"));
        // `propose` picks the first proposed order; otherwise the last entry, "Ninguno", at index
        // m_proposed.size(). With no proposals, both choices give index 0, "Ninguno".
        m_orders->setCurrentIndex(propose ? 0 : int(m_proposed.size()));
    }
    m_orderLine->setVisible(!m_proposed.isEmpty());
    m_noOrder->setVisible(m_proposed.isEmpty());
    show();
    listBands();
    emit orderChanged();
}

void StackOrderChoice::forget()
{
    m_path.clear();
    m_size = 0;
    m_proposed.clear();
    hide();
}

void StackOrderChoice::leaveOrder()
{
    if (!chosen())
        return;
    {
        // Blocked, so leaving the order emits no orderChanged.
        const QSignalBlocker quiet(m_orders);
        m_orders->setCurrentIndex(int(m_proposed.size()));
    }
    listBands();
}

std::optional<StackOrder> StackOrderChoice::chosen() const
{
    const int index = m_orders->currentIndex();
    // An index at or past the proposals is "Ninguno". An index of -1 means the box is empty, and
    // an empty path comes after forget.
    if (m_path.isEmpty() || index < 0 || index >= int(m_proposed.size()))
        return std::nullopt;
    return m_proposed[index];
}

// What each band of the file is under the order chosen; nothing under "Ninguno".
void StackOrderChoice::listBands()
{
    m_bands->clear();
    const std::optional<StackOrder> order = chosen();
    m_bands->setVisible(order.has_value());
    if (!order)
        return;
    // The request this order makes tells which of the file's samples are read into bands.
    const SceneRequest stacked = stackedRequest(m_path, *order);
    for (int sample = 0; sample < m_size; ++sample) {
        const QString number = QLatin1String(order->numbers[std::size_t(sample)]);
        // A sample is kept when any band of the request reads it; the others are listed with a
        // note that compositions do not use them.
        const bool kept =
            std::any_of(stacked.bands.begin(), stacked.bands.end(),
                        [sample](const BandSource &band) { return band.sample == sample; });
        const QString text = bandMenuText(stacked.sensor, {number, BandRole::None});
        m_bands->addTopLevelItem(new QTreeWidgetItem(
            {QString::number(sample + 1),
             kept ? text : tr("%1 (no se usa en las composiciones)").arg(text)}));
    }
    // The list is as tall as up to seven rows plus the header and both frame edges. A ten-band
    // file shows seven rows and scrolls for the other three.
    const int shown = std::min(m_size, kListedBands);
    m_bands->setFixedHeight(m_bands->header()->sizeHint().height() +
                            shown * m_bands->sizeHintForRow(0) + 2 * m_bands->frameWidth());
}
