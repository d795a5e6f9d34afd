#include "SceneOpener.h"

#include "OpenSceneDialog.h"
#include "SceneLoader.h"

#include <QFileInfo>
#include <utility>

SceneOpener::SceneOpener(SceneLoader &loader, QWidget *window, QObject *parent)
    : QObject(parent), m_loader(loader), m_window(window)
{
    connect(&m_loader, &SceneLoader::loadEnded, this, [this](bool shown) {
        const QPointer<OpenSceneDialog> dialog = std::exchange(m_loadingFrom, nullptr);
        if (dialog && shown)
            dialog->accept();
    });
}

void SceneOpener::openPaths(const QStringList &paths)
{
    QStringList absolute;
    bool onlyFiles = true;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        absolute << info.absoluteFilePath();
        onlyFiles = onlyFiles && !info.isDir();
    }
    BandSearch search = searchBands(absolute);
    switch (search.outcome) {
    case BandSearch::Complete:
        // The lesson's bands first, then every other band a composite can use.
        m_loadingFrom = nullptr; // a dialog's load, if any, is replaced
        m_loader.load(search.request.compositeBands());
        break;
    case BandSearch::Partial:
    case BandSearch::SeveralProducts:
        openDialog(search.request, search.message);
        break;
    case BandSearch::NothingRecognisable:
        if (!onlyFiles || absolute.size() > 3) {
            m_loader.report(search.message);
            break;
        }
        // Files named in no known way: put them in the rows in their order.
        for (int role = 0; role < int(absolute.size()); ++role)
            search.request.bands.push_back(
                {.path = absolute[role], .sample = 0, .number = {}, .role = BandRole(role)});
        openDialog(search.request);
        break;
    }
}

OpenSceneDialog *SceneOpener::openDialog(const SceneRequest &request, const QString &note)
{
    auto *dialog = new OpenSceneDialog(m_window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->fill(request, note);
    connect(dialog, &OpenSceneDialog::openRequested, this, [this, dialog] {
        m_loadingFrom = dialog;
        m_loader.load(dialog->request(), dialog);
    });
    connect(dialog, &QDialog::rejected, this, [this, dialog] {
        if (m_loadingFrom == dialog)
            m_loader.cancel();
    });
    dialog->open();
    return dialog;
}
