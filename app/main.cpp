#include "ColoresRgb.h"
#include "CommandLine.h"
#include "Language.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>

namespace
{

int answer(const CommandLine::Answer &answer)
{
    std::fputs(answer.text.toLocal8Bit().constData(), answer.toStandardError ? stderr : stdout);
    return answer.exitCode;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // --help and --version answer without a display, in the program's language.
    const bool option = std::any_of(arguments.begin() + 1, arguments.end(),
                                    [](const QString &a) { return a.startsWith(u'-'); });
    if (option) {
        QCoreApplication early(argc, argv);
        installProgramLanguage(early);
        if (const auto now = CommandLine::earlyAnswer(arguments))
            return answer(*now);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vistral"));
    installProgramLanguage(app);
    // No display name: on X11 Qt would append it to the title bar, which
    // must read the window's caption alone.
    QApplication::setDesktopFileName(QStringLiteral("io.github.vistral.Vistral"));
    std::optional<CommandLine::Answer> error;
    const CommandLine line = CommandLine::parse(QApplication::arguments(), &error);
    if (error)
        return answer(*error);
    ColoresRgb window;
    window.show();
    if (!line.paths.isEmpty())
        window.openPaths(line.paths);
    return app.exec();
}
