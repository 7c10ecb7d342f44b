#pragma once

#include "platform/foundation/Log.h"

#include <QString>

#include <exception>

// The few guarded handlers log what went wrong as "ERROR! ..." and carry on; the steps after the
// failing one are skipped.
class ExceptionGuard final
{
public:
    ExceptionGuard() = delete;

    template <class Steps> static void run(Steps steps)
    {
        try {
            steps();
        } catch (const std::exception &error) {
            Log::write(QStringLiteral("ERROR! %1").arg(QString::fromLocal8Bit(error.what())));
        } catch (...) {
            Log::write(QStringLiteral("ERROR! unknown exception"));
        }
    }
};
