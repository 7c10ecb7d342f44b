#pragma once

#include <QString>

#include <functional>

// One-line developer log. Lines go to standard error; tests can watch them through a sink.
class Log final
{
public:
    Log() = delete;

    static void write(const QString &line);

    using Sink = std::function<void(const QString &)>;
    // Installs a sink that sees every line (besides standard error); returns the previous one.
    static Sink setSink(Sink sink);
};
