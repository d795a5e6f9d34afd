// The translation files are complete: every text the sources give has a
// finished translation, none is left over from a text that is gone, and each
// translation keeps its source's %1 arguments; a text with a count has every
// plural form its language has, each with the count. Spanish, the sources'
// own language, has a file of its plural texts alone.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

namespace
{

struct Message {
    QString context, source, translation, type; // translation: of a text without a count
    bool numerus = false;
    QStringList forms; // of a text with a count: its plural forms, in the language's order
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
            messages.append({context, {}, {}, {}, false, {}});
            messages.last().numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            Message &m = messages.last();
            m.type = xml.attributes().value("type").toString();
            if (!m.numerus) {
                m.translation = xml.readElementText();
                continue;
            }
            while (xml.readNextStartElement()) { // <numerusform>s, up to </translation>
                m.forms << xml.readElementText();
            }
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// The arguments a text takes: %1…%9 and the count, %n.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%[\\dn]"));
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

// How many plural forms a text takes in each of the program's languages, as
// Qt's rules for them give it: one, and the others.
constexpr qsizetype kPluralForms = 2;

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
    QTest::addColumn<bool>("pluralOnly");
    QTest::newRow("ca@valencia") << "vistral_ca@valencia.ts"
                                 << "ca_ES@valencia" << false;
    QTest::newRow("ca") << "vistral_ca.ts"
                        << "ca" << false;
    QTest::newRow("pt_BR") << "vistral_pt_BR.ts"
                           << "pt_BR" << false;
    QTest::newRow("en") << "vistral_en.ts"
                        << "en" << false;
    QTest::newRow("es, plurals only") << "vistral_es.ts"
                                      << "es" << true;
}

void TestTranslations::complete()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(bool, pluralOnly);
    const QString path = kSourceDir + QStringLiteral("/translations/") + file;
    QString declared;
    const QList<Message> messages = messagesOf(path, &declared);
    QCOMPARE(declared, language);
    QVERIFY(!messages.isEmpty());
    for (const Message &m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(m.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + m.type));
        QVERIFY2(m.numerus || !pluralOnly, qPrintable(where + QStringLiteral(" has no count")));
        const QStringList forms = m.numerus ? m.forms : QStringList{m.translation};
        if (m.numerus)
            QVERIFY2(forms.size() == kPluralForms,
                     qPrintable(where + QStringLiteral(": %1 forms").arg(forms.size())));
        for (const QString &form : forms) {
            QVERIFY2(!form.isEmpty(), qPrintable(where + QStringLiteral(" is empty")));
            QVERIFY2(placeholders(form) == placeholders(m.source),
                     qPrintable(where + QStringLiteral(" -> ") + form));
        }
    }

    // Run lupdate over the sources into a copy: nothing new, nothing gone,
    // and a text has plural forms where its source gives a count.
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString copy = work.filePath(file);
    QVERIFY(QFile::copy(path, copy));
    QProcess lupdate;
    lupdate.setWorkingDirectory(kSourceDir);
    QStringList arguments{"-locations", "none",     "-I",    ".",   "app",
                          "areas",      "controls", "scene", "-ts", copy};
    if (pluralOnly)
        arguments.prepend(QStringLiteral("-pluralonly"));
    lupdate.start(QStringLiteral(VISTRAL_LUPDATE), arguments);
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
    QString updatedLanguage;
    const QList<Message> updated = messagesOf(copy, &updatedLanguage);
    QCOMPARE(keysOf(updated), keysOf(messages));
    for (const Message &m : updated) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(m.type.isEmpty(), qPrintable(where + QStringLiteral(" is ") + m.type));
        const bool hadCount = std::any_of(messages.begin(), messages.end(), [&](const Message &o) {
            return o.context == m.context && o.source == m.source && o.numerus;
        });
        QVERIFY2(m.numerus == hadCount, qPrintable(where));
    }
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
