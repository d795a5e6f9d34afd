#pragma once

// An X server and a session bus with the accessibility bus on it, of the
// test's own, and a screen reader's view of this process over that bus:
// what only a real server and a real reader show.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// A helper program of the test's own (an X server, a session bus), started
// before the application connects to it and stopped after. Where the
// program prints its address on a descriptor, "{fd}" in the arguments
// stands for that descriptor and address() holds its first line.
class Helper
{
public:
    explicit Helper(std::vector<std::string> arguments)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        for (std::string &argument : arguments) {
            if (const auto at = argument.find("{fd}"); at != std::string::npos)
                argument.replace(at, 4, std::to_string(fds[1]));
        }
        m_pid = fork();
        if (m_pid == 0) {
            close(fds[0]);
            std::vector<char *> argv;
            for (std::string &argument : arguments)
                argv.push_back(argument.data());
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        std::string line;
        char buffer[64];
        ssize_t got = 0;
        while (line.find('\n') == std::string::npos &&
               (got = read(fds[0], buffer, sizeof buffer)) > 0)
            line.append(buffer, std::size_t(got));
        close(fds[0]);
        if (const auto end = line.find('\n'); end != std::string::npos)
            m_address = line.substr(0, end);
    }
    ~Helper()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Helper(const Helper &) = delete;
    Helper &operator=(const Helper &) = delete;

    std::string address() const { return m_address; }
    bool running() const { return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t m_pid = -1;
    std::string m_address; // empty: it did not start
};

// The server's display (":N"), empty where no Xvfb could start.
inline QString g_display;

// Starts the server and the buses before the application connects to them,
// and points this process at them. Call first thing in main(); the helpers
// live until the process ends.
inline void startServerAndBuses()
{
    // The helpers outlive the application, which connects to them.
    static Helper server({"Xvfb", "-displayfd", "{fd}", "-noreset", "-nolisten", "tcp", "-screen",
                          "0", "1280x1024x24"});
    if (!server.address().empty()) {
        g_display = QStringLiteral(":") + QString::fromStdString(server.address());
        qputenv("DISPLAY", g_display.toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    // A session bus with the accessibility bus on it, and assistive tools
    // said to be on, as on a desktop where a screen reader runs.
    static Helper sessionBus({"sh", "-c",
                              "exec dbus-daemon --session --nofork --nosyslog "
                              "--print-address={fd} 2>/dev/null"});
    if (!g_display.isEmpty() && !sessionBus.address().empty()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(sessionBus.address()));
        // The bus starts the accessibility bus on this first call, and ends
        // it when the session bus ends.
        const Helper enable({"sh", "-c",
                             "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                             "org.freedesktop.DBus.Properties.Set string:org.a11y.Status "
                             "string:IsEnabled variant:boolean:true >/dev/null 2>&1; echo >&{fd}"});
    }
}

// What a screen-reader-side Python script printed, run against this process
// (its pid is the script's first argument) while the event loop goes on.
struct ReaderRun {
    QString skipped; // why it could not run: no python3, no pyatspi
    bool finished = false;
    QString output, errors;
};

inline ReaderRun askOverAccessibilityBus(const QString &script)
{
    ReaderRun run;
    QProcess reader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), g_display);
    reader.setProcessEnvironment(environment);
    // The reader asks this process, whose event loop must keep running.
    // Debian's own Python, where python3-pyatspi installs.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {"-c", script, QString::number(QCoreApplication::applicationPid())});
    if (!reader.waitForStarted()) {
        run.skipped = QStringLiteral("no python3 here");
        return run;
    }
    run.finished = QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 30000);
    run.output = QString::fromUtf8(reader.readAllStandardOutput());
    run.errors = QString::fromUtf8(reader.readAllStandardError());
    if (run.errors.contains(QLatin1String("No module named")))
        run.skipped = QStringLiteral("no pyatspi here");
    return run;
}
