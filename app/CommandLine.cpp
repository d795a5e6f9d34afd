#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace
{

struct CommandLineTexts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Options are long or short, as usual; the toolkit's own (-platform, -style)
// are taken out before parse() sees the arguments.
void addOptions(QCommandLineParser &parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(
        QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
}

// The toolkit's own options, which QApplication takes out of the arguments:
// Qt's documented ones, the X11 ones it has accepted, and the old ones the
// desktop may still pass, with one dash or two. Counting an option as the
// toolkit's, or as taking a value, where Qt does not only leaves an argument
// to the check made once the toolkit has started.
// These take the next argument as their value, or carry it after "=".
const char kToolkitOptionsWithValue[] =
    "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon qwindowtitle "
    "session display geometry title icon name visual style stylesheet qmljsdebugger dialogs "
    "fontengine ncols im inputstyle fn font bg background fg foreground btn button";
const char kToolkitFlags[] = "reverse widgetcount testability nograb dograb sync cmap noxim "
                             "qdevel qdebug";

bool isOneOf(const QString &name, const char *names)
{
    return QString::fromLatin1(names).split(u' ').contains(name);
}

// The arguments with the toolkit's options, and their values, left out.
QStringList withoutToolkitOptions(const QStringList &arguments)
{
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (i == 0 || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            left << argument;
            continue;
        }
        const QString name =
            argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
        const bool withValue = argument.contains(u'=');
        if (isOneOf(name, kToolkitOptionsWithValue)) {
            if (!withValue)
                ++i; // its value, whatever it looks like
        } else if (!isOneOf(name, kToolkitFlags)) {
            left << argument;
        }
    }
    return left;
}

// An option the program does not know: on standard error, status 2.
CommandLine::Answer refusal(const QCommandLineParser &parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    const QString what = unknown.isEmpty()
                             ? parser.errorText()
                             : CommandLineTexts::tr("opción desconocida: %1").arg(unknown.first());
    return {CommandLineTexts::tr("vistral: %1\nPruebe «vistral --help».\n").arg(what), 2, true};
}

} // namespace

QString CommandLine::helpText()
{
    return CommandLineTexts::tr(
        "Uso: vistral [ARCHIVO|CARPETA]…\n"
        "Introducción a las composiciones en color en Teledetección.\n"
        "\n"
        "Sin argumentos abre el programa con la escena de Olinda. Con las bandas roja,\n"
        "del infrarrojo cercano y del infrarrojo de onda corta de una escena Landsat o\n"
        "Sentinel-2 (archivos TIFF, JPEG 2000, PNG o JPEG), o con la carpeta que las\n"
        "contiene, abre esa escena en el área de composición; si los nombres no\n"
        "dicen qué banda es cada archivo, pregunta.\n"
        "\n"
        "Opciones:\n"
        "  -h, --help     muestra esta ayuda y termina\n"
        "  -v, --version  muestra la versión del programa y termina\n");
}

QString CommandLine::versionText()
{
    return CommandLineTexts::tr("vistral %1\n").arg(QStringLiteral(VISTRAL_VERSION));
}

std::optional<CommandLine::Answer> CommandLine::earlyAnswer(const QStringList &arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    // The toolkit has not taken its options out yet: they are left out here,
    // so that an option neither knows is refused without a display.
    const bool parsed = parser.parse(withoutToolkitOptions(arguments));
    if (parser.isSet(QStringLiteral("help")))
        return Answer{helpText(), 0, false};
    if (parser.isSet(QStringLiteral("version")))
        return Answer{versionText(), 0, false};
    if (!parsed)
        return refusal(parser);
    return std::nullopt;
}

CommandLine CommandLine::parse(const QStringList &arguments, std::optional<Answer> *error)
{
    QCommandLineParser parser;
    addOptions(parser);
    CommandLine line;
    if (!parser.parse(arguments)) {
        if (error)
            *error = refusal(parser);
        return line;
    }
    line.paths = parser.positionalArguments();
    return line;
}
