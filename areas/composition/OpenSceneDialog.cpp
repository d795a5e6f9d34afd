#include "OpenSceneDialog.h"

#include "scene/BandName.h"
#include "scene/Scene.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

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

} // namespace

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
        pathChanged(int(role));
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

// A new file: its band number from its name, and how many bands it holds.
void OpenSceneDialog::pathChanged(int role)
{
    Row &row = m_rows[role];
    const QString path = row.path->text().trimmed();
    const BandName name = recogniseBandName(path);
    if (name.isBand())
        row.number->setText(name.band);
    int bands = 1;
    if (!path.isEmpty() && QFileInfo(path).isFile())
        bands = std::max(1, inspectBandFile(path).bands);
    row.sample->setRange(1, bands);
    row.sample->setEnabled(bands > 1);
    updateAccept();
}

void OpenSceneDialog::updateAccept()
{
    bool complete = true;
    for (const Row &row : m_rows)
        complete = complete && !row.path->text().trimmed().isEmpty();
    m_accept->setEnabled(complete);
}
