#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The environment values that say which language a program speaks, as the C
// library reads them. An unset variable and an empty one are alike.
struct LocaleEnvironment {
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
    QString language;   // LANGUAGE, a colon-separated list of preferences
};

// The languages the program has a translation for, named as their files are
// (vistral_<name>.qm). Spanish is the program's own language: its file,
// vistral_es.qm, holds only the plural forms of its texts.
const QStringList &translatedLanguages();

// The translation to load for an environment, one of translatedLanguages(),
// or an empty string for Spanish. As gettext programs do: the locale is
// LC_ALL, else LC_MESSAGES, else LANG; C or POSIX (or none) means Spanish;
// otherwise the first entry of LANGUAGE, if set, else of the locale, that
// names Spanish or a translated language wins. "ca_ES.UTF-8@valencia" and
// "ca@valencia" are Valencian: the modifier is read here, before Qt would
// fold it into plain Catalan.
QString chooseLanguage(const LocaleEnvironment &environment);

// The process's own values.
LocaleEnvironment processLocaleEnvironment();

// Chooses the language from the process's environment and installs the
// program's translation (for Spanish, its plural forms) and Qt's own (for its
// standard dialogs) into `app`, replacing those an earlier call installed.
// Numbers follow the chosen language too (QLocale's default): a decimal comma
// in Spanish, Catalan, Valencian and Brazilian Portuguese, a point in English,
// and no grouping.
// Returns the chosen language, empty for Spanish.
QString installProgramLanguage(QCoreApplication &app);
