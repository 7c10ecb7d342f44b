// The Servers tab's found list as it grows to 40 pages (1,000 servers): the work one "Load More..."
// reply costs (reading the page, appending it, reloading the table), and one scroll step over the
// full list, with and without drawing the rows in sight.
#include "bench/BenchSupport.h"
#include "kit/PWHTTPRequest.h"
#include "kit/PWHTTPRequestStack.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/ui/tables/TableView.h"
#include "servers/ServerListViewController.h"

#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int Pages = 40;

QByteArray page(int number)
{
    QVariantList servers;
    for (int i = 0; i < 25; ++i) {
        const int id = number * 25 + i;
        servers.append(
            QVariantMap{{"Server", QVariantMap{{"id", QString::number(id)},
                                               {"name", QStringLiteral("Sample server %1").arg(id)},
                                               {"is_premium", id % 7 == 1},
                                               {"has_payment", id % 2 == 0}}}});
    }
    return JSONReader::serialize(
        QVariantMap{{"data", QVariantMap{{"resp", QVariantMap{{"servers", servers}, {"has_more", true}}}}}});
}

// The list screen with its first page shown, its requests answered here instead of by a service.
struct List
{
    QTemporaryDir documents;
    std::unique_ptr<ServerListViewController> screen;
    int pages = 0;

    List()
    {
        Log::setSink([](const QString &) {});
        Paths::setResourcesDirectory(QStringLiteral(SLB_SOURCE_DIR "/resources"));
        Paths::setDocumentsDirectory(documents.path());
        screen = std::make_unique<ServerListViewController>();
        screen->view()->resize(320, 367);
        screen->view()->show();
        answer();
    }
    ~List() { Log::setSink({}); }

    TableView *table() const { return screen->itemsTableView(); }

    // Answers the request the screen is waiting for with the next page.
    void answer()
    {
        PWHTTPRequestStack &stack = PWHTTPRequestStack::sharedPWHTTPRequestStack();
        PWHTTPRequest *request = stack.requests().constLast();
        request->setResponseStatusCode(200);
        request->setRawResponseData(page(pages++));
        screen->requestFinished(request);
        stack.removeRequestWithID(request->requestIdentification());
    }

    // A tap on "Load More..." and its reply.
    void loadMore()
    {
        const int rows = table()->numberOfRowsInSection(1);
        screen->didSelectRowAtIndexPath(table(), IndexPath::indexPathForRow(rows - 1, 1));
        answer();
    }
};

void BM_AppendPage(benchmark::State &state)
{
    List list;
    for (auto _ : state)
        list.loadMore();
    state.counters["servers"] = double(list.screen->autoServers()->size());
    state.counters["cells"] = list.table()->createdCellCount();
}
BENCHMARK(BM_AppendPage)->Iterations(Pages - 1)->Unit(benchmark::kMicrosecond);

void scroll(benchmark::State &state, bool draw)
{
    List list;
    while (list.pages < Pages)
        list.loadMore();
    TableView *table = list.table();
    qreal offset = 0;
    for (auto _ : state)
        BenchSupport::scrollStep(*table, offset, draw);
    state.counters["servers"] = double(list.screen->autoServers()->size());
    state.counters["cells"] = table->createdCellCount();
}

void BM_ScrollServerList(benchmark::State &state)
{
    scroll(state, false);
}
BENCHMARK(BM_ScrollServerList);

void BM_ScrollServerListAndDraw(benchmark::State &state)
{
    scroll(state, true);
}
BENCHMARK(BM_ScrollServerListAndDraw);

} // namespace

int main(int argc, char **argv)
{
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
