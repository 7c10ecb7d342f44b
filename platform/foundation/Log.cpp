/*
 * Prints each line to standard error as UTF-8, then passes it to one process-wide sink.
 */
#include "platform/foundation/Log.h"

#include <cstdio>

namespace {
// Empty at first, which write takes as no sink.
Log::Sink &currentSink()
{
    static Log::Sink sink;
    return sink;
}
} // namespace

void Log::write(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    if (currentSink())
        currentSink()(line);
}

Log::Sink Log::setSink(Sink sink)
{
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}
