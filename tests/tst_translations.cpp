// The translation files are complete: every text the sources give has a
// finished translation, none is left over from a text that is gone, and each
// translation keeps its source's %1 arguments.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace
{

struct Message {
    QString context, source, translation, type;
};

QList<Message> messagesOf(const QString &path, QString *language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
        } else if (name == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            messages.last().type = xml.attributes().value("type").toString();
            messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%\\d"));
    QStringList found;
    for (auto it = argument.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

QSet<QString> keysOf(const QList<Message> &messages)
{
    QSet<QString> keys;
    for (const Message &m : messages)
        keys.insert(m.context + QLatin1Char('|') + m.source);
    return keys;
}

const QString kSourceDir = QStringLiteral(VISTRAL_SOURCE_DIR);

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void complete_data();
    void complete();
};

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::newRow("ca@valencia") << "vistral_ca@valencia.ts"
                                 << "ca_ES@valencia";
    QTest::newRow("ca") << "vistral_ca.ts"
                        << "ca";
    QTest::newRow("pt_BR") << "vistral_pt_BR.ts"
                           << "pt_BR";
    QTest::newRow("en") << "vistral_en.ts"
                        << "en";
}

void TestTranslations::complete()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    const QString path = kSourceDir + QStringLiteral("/translations/") + file;
    QString declared;
    const QList<Message> messages = messagesOf(path, &declared);
    QCOMPARE(declared, language);
    QVERIFY(!messages.isEmpty());
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(m.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + m.type));
        QVERIFY2(!m.translation.isEmpty(), qPrintable(where + QStringLiteral(" is empty")));
        QVERIFY2(placeholders(m.translation) == placeholders(m.source),
                 qPrintable(where + QStringLiteral(" -> ") + m.translation));
    }

    // Run lupdate over the sources into a copy: nothing new, nothing gone.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString copy = work.filePath(file);
    QVERIFY(QFile::copy(path, copy));
    QProcess lupdate;
    lupdate.setWorkingDirectory(kSourceDir);
    lupdate.start(QStringLiteral(VISTRAL_LUPDATE),
                  {"-locations", "none", "-I", ".", "app", "areas", "controls", "scene", "-ts", copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    QString updatedLanguage;
    const QList<Message> updated = messagesOf(copy, &updatedLanguage);
    QCOMPARE(keysOf(updated), keysOf(messages));
    for (const Message &m : updated)
        QVERIFY2(m.type.isEmpty(), qPrintable(m.context + QStringLiteral(": ") + m.source +
                                              QStringLiteral(" is ") + m.type));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
