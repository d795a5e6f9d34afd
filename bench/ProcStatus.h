#pragma once

// A process's figures as the kernel tells them in /proc, for the benchmarks'
// memory columns.
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <unistd.h>

namespace probe
{

// A figure of /proc/PID/status in KiB ("VmHWM": peak resident memory,
// "VmRSS": resident now), or -1.
inline long statusKiB(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// The same figure of this process, in MB.
inline double ownStatusMb(const char *field)
{
    return statusKiB(getpid(), field) / 1024.0;
}

} // namespace probe
