#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program's command line: `vistral [FILE|FOLDER]…`, plus --help and
// --version, answered as command-line programs do.
struct CommandLine {
    QStringList paths; // band files or scene folders to open

    // What --help or --version print, or the refusal of an option that
    // neither the program nor the toolkit knows, and the exit status.
    // Looked at before the window system is started, so it works without one.
    struct Answer {
        QString text;
        int exitCode = 0;
        bool toStandardError = false;
    };
    static std::optional<Answer> earlyAnswer(const QStringList &arguments);

    // The arguments left once the toolkit has taken its own; an unknown
    // option gives an answer on standard error with status 2.
    static CommandLine parse(const QStringList &arguments, std::optional<Answer> *error);

    static QString helpText();
    static QString versionText();
};
