#pragma once

#include "platform/foundation/Log.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/sheets/AlertView.h"
#include "tests/support/RequestStackTestSupport.h"
#include "tests/support/TestEnvironment.h"
#include "tools/demo-services/DemoServices.h"

#include <QStringList>
#include <QTest>

// What a test of a screen that talks to the services stands on: fresh folders, the stand-in on a free
// port with the app pointed at it, a quick request stack, a window, and the log lines written. Going,
// it dismisses the alerts left and empties the request stack; destroy the screens first.
class DemoStage final
{
public:
    DemoStage()
    {
        m_listening = services.listen(0);
        TestEnvironment::overrideSettings(services.settings());
        RequestStackTestSupport::quieten();
        Log::setSink([this](const QString &line) { log.append(line); });
    }
    ~DemoStage()
    {
        for (AlertView *alert : AlertView::visibleAlerts())
            alert->dismissWithClickedButtonIndex(0, false);
        RequestStackTestSupport::drain();
        QTest::qWaitFor([] { return RequestStackTestSupport::runningProbes() == 0; });
        Log::setSink({});
    }
    Q_DISABLE_COPY_MOVE(DemoStage)

    bool isListening() const { return m_listening; }

    TestEnvironment environment;
    DemoServices services;
    Window window;
    QStringList log;

private:
    bool m_listening = false;
};
