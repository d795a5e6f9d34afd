#include "BandFileRows.h"

#include "OpenSceneRoleTexts.h"
#include "scene/Scene.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPromise>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QThreadPool>
#include <algorithm>
#include <memory>

namespace
{

// The rows are the dialog's to a translator: its texts keep its context.
struct DialogTexts {
    Q_DECLARE_TR_FUNCTIONS(OpenSceneDialog)
};

// The file name's field: wide enough for a product's band file name.
constexpr int kPathWidth = 320;

// The rows the dialog shows before they scroll: the lesson's three and two more.
constexpr int kShownRows = 5;

} // namespace

BandFileRows::BandFileRows(QWidget *parent) : QScrollArea(parent)
{
    auto *rows = new QWidget;
    m_grid = new QGridLayout(rows);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->addWidget(new QLabel(DialogTexts::tr("Banda del archivo"), rows), 0, 2,
                      Qt::AlignLeft | Qt::AlignBottom);
    m_grid->addWidget(new QLabel(DialogTexts::tr("Número en el rótulo"), rows), 0, 3,
                      Qt::AlignLeft | Qt::AlignBottom);
    setObjectName(QStringLiteral("bandRows"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(rows);
}

// A row's field that loses the focus while the widgets go would otherwise
// call back into rows already half destroyed.
BandFileRows::~BandFileRows()
{
    for (BandFileRow &row : m_rows)
        row.path->disconnect(this);
}

void BandFileRows::add(BandRole role, const QString &title)
{
    const int index = int(m_rows.size());
    QWidget *rows = m_grid->parentWidget();
    BandFileRow &row = m_rows.emplace_back();
    row.role = role;
    row.label = new QLabel(title, rows);
    row.path = new QLineEdit(rows);
    row.path->setObjectName(QStringLiteral("path%1").arg(index));
    row.path->setMinimumWidth(kPathWidth);
    row.label->setBuddy(row.path);
    row.choose = new QPushButton(DialogTexts::tr("Elegir…"), rows);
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
        row.choose->setAccessibleName(DialogTexts::tr(texts.choose));
        row.sample->setAccessibleName(DialogTexts::tr(texts.sample));
        row.number->setAccessibleName(DialogTexts::tr(texts.number));
    } else {
        row.choose->setAccessibleName(DialogTexts::tr("Elegir el archivo de: %1").arg(title));
        row.sample->setAccessibleName(DialogTexts::tr("Banda del archivo para: %1").arg(title));
        row.number->setAccessibleName(DialogTexts::tr("Número en el rótulo para: %1").arg(title));
    }
    const int line = 1 + 2 * index;
    m_grid->addWidget(row.label, line, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    m_grid->addWidget(row.path, line + 1, 0);
    m_grid->addWidget(row.choose, line + 1, 1);
    m_grid->addWidget(row.sample, line + 1, 2);
    m_grid->addWidget(row.number, line + 1, 3);
    connect(row.choose, &QPushButton::clicked, this, [this, index] { emit chooseClicked(index); });
    connect(row.path, &QLineEdit::editingFinished, this, [this, index] { emit pathEdited(index); });
    connect(row.path, &QLineEdit::textChanged, this, &BandFileRows::pathTextChanged);
}

void BandFileRows::removeOthers()
{
    while (m_rows.size() > kRoles.size()) {
        BandFileRow &row = m_rows.back();
        row.path->disconnect(this);
        for (QWidget *widget : std::initializer_list<QWidget *>{row.label, row.path, row.choose,
                                                                row.sample, row.number})
            delete widget;
        m_rows.pop_back();
    }
}

void BandFileRows::inspect(int index)
{
    BandFileRow &row = m_rows[std::size_t(index)];
    row.inspected = row.path->text().trimmed();
    row.bands = 0;
    const quint64 ticket = ++row.ticket;
    if (row.inspected.isEmpty()) {
        takeInspected(index, ticket, {});
        return;
    }
    // The header only, on a worker thread: a file on a network share or a
    // slow disk would otherwise hold the window. The watcher goes with the
    // rows, so a look that ends after them is dropped.
    auto promise = std::make_shared<QPromise<BandFileInfo>>();
    auto *watcher = new QFutureWatcher<BandFileInfo>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, index, ticket] {
        watcher->deleteLater();
        if (watcher->future().resultCount() > 0)
            takeInspected(index, ticket, watcher->result());
    });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, path = row.inspected] {
        promise->addResult(inspectBandFile(path));
        promise->finish();
    });
}

void BandFileRows::takeInspected(int index, quint64 ticket, const BandFileInfo &info)
{
    // A row removed by a later fill, or given another file since.
    if (std::size_t(index) >= m_rows.size() || ticket != m_rows[std::size_t(index)].ticket)
        return;
    BandFileRow &row = m_rows[std::size_t(index)];
    row.bands = std::max(1, info.bands);
    row.sample->setRange(1, row.bands);
    emit inspected(index);
}

bool BandFileRows::isInspecting() const
{
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const BandFileRow &row) { return row.bands == 0; });
}

int BandFileRows::filled() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const BandFileRow &row) {
        return !row.path->text().trimmed().isEmpty();
    }));
}

void BandFileRows::fit()
{
    QWidget *rows = m_grid->parentWidget();
    const BandFileRow &first = m_rows.front();
    const int fields = std::max({first.path->sizeHint().height(), first.choose->sizeHint().height(),
                                 first.sample->sizeHint().height()});
    const int spacing = m_grid->verticalSpacing();
    const int perRow = first.label->sizeHint().height() + fields + 2 * spacing;
    const int header = m_grid->itemAtPosition(0, 2)->widget()->sizeHint().height() + spacing;
    // Rows that scroll keep their last column off the scroll bar, and the file
    // names' fields give up its room, so the dialog is no wider than without it.
    const bool scrolls = int(m_rows.size()) > kShownRows;
    const int margin = scrolls ? m_grid->horizontalSpacing() : 0;
    const int scrollBar = scrolls ? verticalScrollBar()->sizeHint().width() + margin : 0;
    m_grid->setContentsMargins(0, 0, margin, 0);
    for (BandFileRow &row : m_rows)
        row.path->setMinimumWidth(kPathWidth - scrollBar);
    setFixedHeight(header + std::min(int(m_rows.size()), kShownRows) * perRow);
    rows->setMinimumHeight(header + int(m_rows.size()) * perRow); // scrolls, never squeezes
    setMinimumWidth(rows->sizeHint().width() + scrollBar + 2 * frameWidth());
}
