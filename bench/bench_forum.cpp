// The forum's two long lists: a page of 1,000 messages (one reply) and 1,000 threads loaded as 40
// appended pages. Measured: what a new message page costs (the row heights, measured once per
// message) and a reload of the laid-out list, and one scroll step of each list, with and without
// drawing the rows in sight; the "cells" counter shows how many row cells each list ever made.
#include "bench/BenchSupport.h"
#include "forum/PWMessagesViewController.h"
#include "forum/PWThreadsViewController.h"
#include "kit/PWHTTPRequestStack.h"
#include "kit/cells/ChartCell.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Paths.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/ui/tables/TableView.h"
#include "tools/demo-services/DemoServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// The messages route sends this many and messages() waits for exactly this many, so both must go
// on using the same constant.
const int messageCount = 1000;
// At 25 threads a page this makes 1,000 rows; pages count from 0, so page 39 is the last and
// answers has_more 0.
const int threadPages = 40;

// Gives message i the same text on every run, with lengths that vary so the rows differ in height.
// It takes i % 4 + 1 sentences starting at sentence i % 4 and wrapping round: for i = 6 that is
// sentences 2, 3 and 0, joined by line breaks because 6 % 3 is 0.
QString messageText(int i)
{
    static const QStringList parts{
        "Put the forge on stone, never on planks.",
        "Then it lights with one ember and keeps going through the night without extra fuel.",
        "It took me three burned huts to learn that, so take the advice.",
        "Trade with the marsh folk at dusk.",
    };
    QStringList text;
    for (int k = 0; k <= i % 4; ++k)
        text << parts.at((i + k) % parts.size());
    return text.join(i % 3 ? " " : "\n");
}

// Wraps a payload in the data/response envelope that both list routes reply with.
QHttpServerResponse json(const QJsonObject &response)
{
    return QHttpServerResponse("application/json",
                               QJsonDocument(QJsonObject{{"data", QJsonObject{{"response", response}}}})
                                   .toJson(QJsonDocument::Compact));
}

// The forum, the avatar and the probe on a loopback port, in this process.
struct Forum
{
    // Declared first so that it is destroyed last: the directory is removed only after the window
    // and the services are gone.
    QTemporaryDir home;
    DemoServices services;
    Window window;

    Forum()
    {
        Paths::setResourcesDirectory(QStringLiteral(SLB_SOURCE_DIR "/resources"));
        Paths::setDocumentsDirectory(home.path() + "/Documents");
        Paths::setConfigDirectory(home.path() + "/config");
        services.route<>("/bench/messages/index/1/1/0.json", [](const QHttpServerRequest &) {
            QJsonArray messages;
            for (int i = 0; i < messageCount; ++i)
                messages.append(
                    QJsonObject{{"Message", QJsonObject{{"message", messageText(i)}}},
                                {"User", QJsonObject{{"username", QStringLiteral("reader%1").arg(i)},
                                                     {"membership_mode", QString::number(i % 4)}}}});
            return json({{"messages", messages}, {"has_more", 1}});
        });
        // Page 2, for example, holds ids 50 to 74. Text that is not a number converts to 0 and so
        // gets the first page.
        services.route<QString>("/bench/threads/index/1/25/<arg>.json", [](const QString &pageText,
                                                                           const QHttpServerRequest &) {
            const int page = pageText.toInt();
            QJsonArray threads;
            for (int i = page * 25; i < (page + 1) * 25; ++i)
                threads.append(
                    QJsonObject{{"Thread", QJsonObject{{"id", QString::number(i)},
                                                       {"subject", QStringLiteral("Thread %1").arg(i)}}}});
            return json({{"threads", threads}, {"has_more", page + 1 < threadPages ? 1 : 0}});
        });
        // Port 0 lets the system pick a free port, so the settings and the base address are read
        // only after this call.
        services.listen(0);
        const QVariantMap values = services.settings();
        for (auto it = values.begin(); it != values.end(); ++it)
            BundleInfo::setOverride(it.key(), it.value());
        // Set after the loop so that it replaces whatever the services supplied for this key and
        // points the forum at the bench routes.
        BundleInfo::setOverride("ForumBaseURL", services.baseUrl().toString() + "/bench");
        PWHTTPRequestStack::sharedPWHTTPRequestStack().setProbeInterval(20);
        window.show();
    }

    // Shows the screen as a navigation root and runs the loop until the list is ready.
    template <typename Screen> Screen *show(Screen *screen, const std::function<bool()> &ready)
    {
        auto *navigation = new NavigationController(screen, &window);
        navigation->view()->setGeometry(window.bounds());
        window.addSubview(navigation->view());
        QElapsedTimer clock;
        clock.start();
        // Events have to be pumped here, since the benchmark library runs no Qt event loop and
        // replies would never reach the screen. After 60 seconds the wait ends and the screen is
        // returned with whatever it has loaded; the "rows" counter shows how many that was.
        while (!ready() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return screen;
    }
};

// Made on first use; gone before the application.
std::unique_ptr<Forum> shared;

// The first call must come after the QApplication exists, because Forum builds a window. Calling
// it from inside a benchmark guarantees that.
Forum &forum()
{
    if (!shared)
        shared = std::make_unique<Forum>();
    return *shared;
}

// The static initializer loads the screen once, however often the library reruns a benchmark
// function, so all the message benchmarks share one laid-out table. The callers fetch it before
// their timed loop, which keeps the loading out of the figures.
PWMessagesViewController *messages()
{
    static PWMessagesViewController *screen = [] {
        auto *shown = new PWMessagesViewController;
        shown->setThreadInfo({{"Thread", QVariantMap{{"id", "1"}, {"subject", "Long thread"}}}});
        return forum().show(shown, [shown] { return shown->messages().size() == messageCount; });
    }();
    return screen;
}

PWThreadsViewController *threads()
{
    static PWThreadsViewController *screen = [] {
        auto *shown = new PWThreadsViewController;
        shown->setTopicInfo({{"Topic", QVariantMap{{"id", "1"}, {"name", "Long topic"}}}});
        // This ready check also drives the loading. When the list is full up to currentPage and
        // more remains, it taps the row just past the last thread: page 0 with 25 threads gives 0
        // * 25 + 25 = 25, so row 25 is tapped. While currentPage is ahead of the rows, say page 1
        // with 25 threads, 50 does not match and nothing is tapped twice.
        forum().show(shown, [shown] {
            if (shown->threads().size() == shown->currentPage() * 25 + 25 && shown->hasMore())
                shown->didSelectRowAtIndexPath(shown->threadsTableView(),
                                               IndexPath::indexPathForRow(int(shown->threads().size()), 0));
            return shown->threads().size() == threadPages * 25;
        });
        return shown;
    }();
    return screen;
}

// Each run starts again from the top, but the table is shared, so "cells" also includes the cells
// made by earlier runs on the same list.
void scroll(benchmark::State &state, TableView *table, bool draw)
{
    qreal offset = 0;
    for (auto _ : state)
        BenchSupport::scrollStep(*table, offset, draw);
    state.counters["cells"] = table->createdCellCount();
    state.counters["rows"] = table->numberOfRowsInSection(0);
}

// What a new page of 1,000 messages costs for its row heights.
void BM_MessagePageRowHeights(benchmark::State &state)
{
    // Built outside the timed loop, so only the measuring counts. This benchmark never calls
    // forum() and needs no service.
    QStringList texts;
    for (int i = 0; i < messageCount; ++i)
        texts << messageText(i);
    for (auto _ : state) {
        qreal total = 0;
        for (const QString &text : texts)
            total += ChartCell::textViewContentHeight(text);
        // Keeps the compiler from dropping the sum, and the measuring with it, as unused.
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_MessagePageRowHeights)->Unit(benchmark::kMillisecond);

// Laying the shown page out again: heights come from what the page measured when it arrived.
void BM_MessagesReload(benchmark::State &state)
{
    TableView *table = messages()->messagesTableView();
    for (auto _ : state)
        table->reloadData();
}
BENCHMARK(BM_MessagesReload)->Unit(benchmark::kMicrosecond);

void BM_MessagesScrollStep(benchmark::State &state)
{
    scroll(state, messages()->messagesTableView(), false);
}
BENCHMARK(BM_MessagesScrollStep)->Unit(benchmark::kMicrosecond);

void BM_MessagesScrollStepAndDraw(benchmark::State &state)
{
    // Includes the scroll step itself; the difference from BM_MessagesScrollStep is the cost of
    // drawing.
    scroll(state, messages()->messagesTableView(), true);
}
BENCHMARK(BM_MessagesScrollStepAndDraw)->Unit(benchmark::kMicrosecond);

void BM_ThreadsScrollStep(benchmark::State &state)
{
    scroll(state, threads()->threadsTableView(), false);
}
BENCHMARK(BM_ThreadsScrollStep)->Unit(benchmark::kMicrosecond);

void BM_ThreadsScrollStepAndDraw(benchmark::State &state)
{
    scroll(state, threads()->threadsTableView(), true);
}
BENCHMARK(BM_ThreadsScrollStepAndDraw)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // The global pointer would otherwise be released after main, when the QApplication inside
    // runWidgetBenchmarks is already gone and widgets can no longer be destroyed properly. If a
    // filter ran no forum benchmark, the pointer is null and the reset does nothing.
    return BenchSupport::runWidgetBenchmarks(argc, argv, [] { shared.reset(); });
}
