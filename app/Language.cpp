#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace
{

// "ca_ES.UTF-8@valencia" gives "ca_ES@valencia", "ca@valencia", "ca_ES", "ca":
// the names gettext tries for one entry, most specific first.
QStringList namesToTry(const QString &entry)
{
    QString base = entry;
    QString modifier;
    if (const qsizetype at = base.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = base.mid(at);
        base.truncate(at);
    }
    if (const qsizetype dot = base.indexOf(QLatin1Char('.')); dot >= 0)
        base.truncate(dot); // the codeset says nothing about the language
    const QString language = base.section(QLatin1Char('_'), 0, 0);
    QStringList names;
    if (!modifier.isEmpty())
        names << base + modifier << language + modifier;
    names << base << language;
    names.removeDuplicates();
    return names;
}

bool isPlainC(const QString &locale)
{
    return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX") ||
           locale.startsWith(QLatin1String("C.")); // C.UTF-8
}

// Where the compiled translations are: installed beside the program's data,
// or in the build tree next to the program (build/translations) or a test
// (build/tests/../translations).
QStringList translationDirectories()
{
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir + QStringLiteral("/" VISTRAL_TRANSLATIONS_FROM_BINDIR),
            programDir + QStringLiteral("/translations"),
            programDir + QStringLiteral("/../translations")};
}

std::unique_ptr<QTranslator> &installed(int which)
{
    static std::unique_ptr<QTranslator> translators[3]; // the program's, Qt's, key names
    return translators[which];
}

void replaceTranslator(QCoreApplication &app, int which, std::unique_ptr<QTranslator> translator)
{
    std::unique_ptr<QTranslator> &slot = installed(which);
    if (slot)
        app.removeTranslator(slot.get());
    slot = std::move(translator);
    if (slot)
        app.installTranslator(slot.get());
}

std::unique_ptr<QTranslator> loaded(const QStringList &fileNames, const QStringList &directories)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString &fileName : fileNames) {
        for (const QString &directory : directories) {
            if (translator->load(fileName, directory))
                return translator;
        }
    }
    return nullptr;
}

// Menus name the Control key "Ctrl", as keyboards, the guide and the manual
// page do. Qt's Spanish would write "Control+O", and only where its
// translations are installed; consulted before Qt's, this keeps "Ctrl".
class ControlKeyName : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QShortcut") == 0 && qstrcmp(sourceText, "Ctrl") == 0)
            return QStringLiteral("Ctrl");
        return {};
    }
};

// The locale the program writes its numbers in: the language the window
// speaks, whatever the C library's locale says, so that a Spanish window
// under LANG=C writes "0,1118". Integers are digits only ("13048"), as the
// window's own texts are.
QLocale numberLocale(const QString &language)
{
    QLocale locale(QLocale::Spanish, QLocale::Spain);
    if (language.startsWith(QLatin1String("ca")))
        locale = QLocale(QLocale::Catalan, QLocale::Spain);
    else if (language == QLatin1String("pt_BR"))
        locale = QLocale(QLocale::Portuguese, QLocale::Brazil);
    else if (language == QLatin1String("en"))
        locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

const QStringList &translatedLanguages()
{
    static const QStringList languages{QStringLiteral("ca@valencia"), QStringLiteral("ca"),
                                       QStringLiteral("pt_BR"), QStringLiteral("en")};
    return languages;
}

QString chooseLanguage(const LocaleEnvironment &environment)
{
    QString locale = environment.lcAll;
    if (locale.isEmpty())
        locale = environment.lcMessages;
    if (locale.isEmpty())
        locale = environment.lang;
    if (isPlainC(locale))
        return {}; // gettext ignores LANGUAGE under C too
    const QStringList preferences = environment.language.isEmpty()
                                        ? QStringList{locale}
                                        : environment.language.split(QLatin1Char(':'));
    for (const QString &entry : preferences) {
        if (entry.isEmpty() || isPlainC(entry))
            continue;
        for (const QString &name : namesToTry(entry)) {
            if (name == QLatin1String("es"))
                return {};
            if (translatedLanguages().contains(name))
                return name;
        }
    }
    return {};
}

LocaleEnvironment processLocaleEnvironment()
{
    return {qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG"), qEnvironmentVariable("LANGUAGE")};
}

QString installProgramLanguage(QCoreApplication &app)
{
    QString language = chooseLanguage(processLocaleEnvironment());
    std::unique_ptr<QTranslator> program;
    if (!language.isEmpty()) {
        program = loaded({QStringLiteral("vistral_") + language}, translationDirectories());
        if (!program)
            language.clear(); // not installed: the program's own Spanish
    }
    // Spanish writes its texts itself but takes its plural forms ("1 banda",
    // "2 bandas") from a translation, the only place Qt looks for them.
    if (language.isEmpty())
        program = loaded({QStringLiteral("vistral_es")}, translationDirectories());
    replaceTranslator(app, 0, std::move(program));
    QLocale::setDefault(numberLocale(language));

    // Qt has no Valencian of its own: its Catalan serves.
    const QString qtLanguage =
        language.isEmpty() ? QStringLiteral("es") : language.section(QLatin1Char('@'), 0, 0);
    replaceTranslator(
        app, 1,
        loaded({QStringLiteral("qtbase_") + qtLanguage,
                QStringLiteral("qtbase_") + qtLanguage.section(QLatin1Char('_'), 0, 0)},
               {QLibraryInfo::path(QLibraryInfo::TranslationsPath)}));
    replaceTranslator(app, 2, std::make_unique<ControlKeyName>());
    return language;
}
