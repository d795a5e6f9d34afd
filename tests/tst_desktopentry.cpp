// The desktop entry the package installs: what a desktop starts, which no
// accessibility tree shows.
#include <QFile>
#include <QMap>
#include <QTest>

namespace
{
// The entry's groups, each as its keys and values ("[Desktop Action projector]" →
// {"Exec": "…"}); keys with a locale ("Name[ca]") are kept as written.
QMap<QString, QMap<QString, QString>> readEntry(const QString &path, bool *ok)
{
    QMap<QString, QMap<QString, QString>> groups;
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly);
    QString group;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            groups[group];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return groups;
}
} // namespace

class TestDesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void everyStartTakesTheFiles_data();
    void everyStartTakesTheFiles();
};

void TestDesktopEntry::everyStartTakesTheFiles_data()
{
    QTest::addColumn<QString>("exec");
    bool ok = false;
    const auto groups = readEntry(
        QStringLiteral(VISTRAL_SOURCE_DIR "/packaging/io.github.vistral.Vistral.desktop"), &ok);
    QVERIFY(ok);
    QVERIFY(groups.contains(QStringLiteral("Desktop Entry")));
    QTest::newRow("Desktop Entry") << groups["Desktop Entry"].value(QStringLiteral("Exec"));
    // Every action the entry lists, each from its own group.
    const QStringList actions =
        groups["Desktop Entry"].value(QStringLiteral("Actions")).split(u';', Qt::SkipEmptyParts);
    QVERIFY(!actions.isEmpty());
    for (const QString &action : actions) {
        const QString group = QStringLiteral("Desktop Action ") + action;
        QVERIFY2(groups.contains(group), qPrintable(group));
        QTest::newRow(qPrintable(group)) << groups[group].value(QStringLiteral("Exec"));
    }
}

// Files dropped on a launcher or opened with the program reach it whichever
// way it starts: each command runs the program and passes the files as %F,
// a word of its own, as the command line takes them.
void TestDesktopEntry::everyStartTakesTheFiles()
{
    QFETCH(QString, exec);
    const QStringList words = exec.split(u' ', Qt::SkipEmptyParts);
    QVERIFY2(words.contains(QStringLiteral("vistral")), qPrintable(exec));
    QVERIFY2(words.contains(QStringLiteral("%F")), qPrintable(exec));
    QVERIFY2(words.indexOf(QStringLiteral("%F")) > words.indexOf(QStringLiteral("vistral")),
             qPrintable(exec));
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
