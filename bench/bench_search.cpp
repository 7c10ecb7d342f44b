// The Crafting tab's item search over a 5,000-item synthetic bundle: one query against the prepared
// index, beside a plain memmem scan over the same lower-cased names (the floor), and the parse of
// "search.dat".
#include "kit/KeyPath.h"
#include "platform/foundation/JSONReader.h"
#include "reference/ItemSearchIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <string.h>

#include <string>
#include <vector>

namespace {

// Lies in the build tree, so a bundle made once serves later runs too.
const QString bundleDir = QStringLiteral(SLB_BINARY_DIR "/bench-data");

// Makes the bundle only when search.dat is missing, and waits for the script to end. A file
// already there is used as it is, so it must be deleted after a change to the generator. The
// script's exit code is not looked at; a failure shows up as empty bytes, which main catches by
// counting the entries.
QByteArray searchFile()
{
    static const QByteArray bytes = [] {
        const QString path = bundleDir + "/Data_en.bundle/search.dat";
        if (!QFile::exists(path))
            QProcess::execute(QStringLiteral("python3"),
                              {QStringLiteral(SLB_SOURCE_DIR "/tools/data/make_bundles.py"),
                               QStringLiteral("--synthetic"), bundleDir});
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return bytes;
}

// First use reads and parses the file; later calls share the stored list.
QVariantList entries()
{
    static const QVariantList list =
        KeyPath::array(JSONReader::parse(searchFile()).toMap(), QStringLiteral("data/items"));
    return list;
}

// Built on the first call, which BM_Query makes before its timed loop, and then shared by all four
// queries.
const ItemSearchIndex &index()
{
    static const ItemSearchIndex prepared(entries());
    return prepared;
}

// Names are kept as UTF-8 bytes, the form memmem works on, so the scan loop does no conversion.
const std::vector<std::string> &lowerNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> result;
        for (const QVariant &entry : entries())
            result.push_back(
                KeyPath::text(entry.toMap(), QStringLiteral("Item/name")).toLower().toStdString());
        return result;
    }();
    return names;
}

// The benchmark argument is a position in this array. DenseRange(0, 3) below covers exactly these
// four, so a query added here needs a wider range there.
const char *const queries[] = {"or", "potion", "14", "zzz"};

void BM_Query(benchmark::State &state)
{
    const QString text = QString::fromLatin1(queries[state.range(0)]);
    const ItemSearchIndex &prepared = index();
    // Declared outside the loop so that the last count is still there for the label.
    qsizetype hits = 0;
    for (auto _ : state) {
        const QList<int> result = prepared.search(text);
        hits = result.size();
        benchmark::DoNotOptimize(result.constData());
    }
    state.SetLabel(std::string(queries[state.range(0)]) + ", " + std::to_string(hits) + " hits");
}

void BM_LinearScanFloor(benchmark::State &state)
{
    // The names are lower-cased but the query is not, so queries must be written in lower case to
    // match here.
    const std::string text = queries[state.range(0)];
    const std::vector<std::string> &names = lowerNames();
    for (auto _ : state) {
        int hits = 0;
        // Each comparison adds 1 or 0. The scan never stops early, so every pass reads the whole
        // list whatever the query finds.
        for (const std::string &name : names)
            hits += memmem(name.data(), name.size(), text.data(), text.size()) != nullptr;
        benchmark::DoNotOptimize(hits);
    }
    state.SetLabel(queries[state.range(0)]);
}

void BM_ParseSearchFile(benchmark::State &state)
{
    const QByteArray bytes = searchFile();
    for (auto _ : state) {
        const QVariant root = JSONReader::parse(bytes);
        benchmark::DoNotOptimize(root.constData());
    }
    // Total bytes over all passes, from which Google Benchmark works out a throughput.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_PrepareIndex(benchmark::State &state)
{
    const QVariantList list = entries();
    for (auto _ : state) {
        // The index is also destroyed within each pass, so its clean-up is part of the time.
        const ItemSearchIndex prepared(list);
        benchmark::DoNotOptimize(&prepared);
    }
    state.SetLabel(std::to_string(list.size()) + " items");
}

BENCHMARK(BM_Query)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LinearScanFloor)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseSearchFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepareIndex)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // This call makes, reads and parses the bundle before any timing starts. A failed script or an
    // unreadable file leaves too few entries, and the run ends with an error instead of timing an
    // almost empty list.
    if (entries().size() < 5000) {
        fprintf(stderr, "The synthetic bundle could not be made in %s\n", qPrintable(bundleDir));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
