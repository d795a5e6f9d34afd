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

} // namespace

QString CommandLine::helpText()
{
    return CommandLineTexts::tr(
        "Uso: vistral [ARCHIVO|CARPETA]…\n"
        "Introducción a las composiciones en color en Teledetección.\n"
        "\n"
        "Sin argumentos abre el programa con la escena de Olinda. Con las bandas roja,\n"
        "del infrarrojo cercano y del infrarrojo medio de una escena Landsat o\n"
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
    (void)parser.parse(arguments); // the toolkit's options are still in: only ask for ours
    if (parser.isSet(QStringLiteral("help")))
        return Answer{helpText(), 0, false};
    if (parser.isSet(QStringLiteral("version")))
        return Answer{versionText(), 0, false};
    return std::nullopt;
}

CommandLine CommandLine::parse(const QStringList &arguments, std::optional<Answer> *error)
{
    QCommandLineParser parser;
    addOptions(parser);
    CommandLine line;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString what =
            unknown.isEmpty() ? parser.errorText()
                              : CommandLineTexts::tr("opción desconocida: %1").arg(unknown.first());
        if (error)
            *error = Answer{
                CommandLineTexts::tr("vistral: %1\nPruebe «vistral --help».\n").arg(what), 2, true};
        return line;
    }
    line.paths = parser.positionalArguments();
    return line;
}
