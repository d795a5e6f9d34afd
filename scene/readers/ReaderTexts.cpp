#include "ReaderTexts.h"

#include <QFileInfo>

QString quotedFileName(const QString &path)
{
    return ReaderTexts::tr("«%1»").arg(QFileInfo(path).fileName());
}
