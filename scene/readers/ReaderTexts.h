#pragma once

#include <QCoreApplication>
#include <QString>

// The messages of the readers and of the scene's load: clauses after a
// file's name, in the window's language. The one declaration of their
// translation context.
struct ReaderTexts {
    Q_DECLARE_TR_FUNCTIONS(SceneReaders)
};

// A file's name as the messages quote it: «LC08_…_B4.TIF».
QString quotedFileName(const QString &path);
