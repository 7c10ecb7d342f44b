// The item page of the richest sample item (the largest item file with drops and reverse recipes):
// building the element tree and its markup, beside reading and parsing the item file it comes from.
#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Paths.h"
#include "reference/ItemPageBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

// Used for listing and sizing files directly. The item file itself is later found through Paths,
// which richestItemFile() points at the same resources.
const QString bundle = QStringLiteral(SLB_SOURCE_DIR "/resources/Data_en.bundle");

// A file that does not exist counts as 0 bytes, so an item without a reverse file can still be
// chosen on the size of its other two.
qint64 fileSize(const QString &name)
{
    return QFileInfo(bundle + u'/' + name).size();
}

// The item whose page reads the most data: its item, drop and reverse files together.
QString richestItemFile()
{
    static const QString file = [] {
        // Callers rely on this side effect: the first call to this function also sets the
        // resources directory for every later lookup.
        Paths::setResourcesDirectory(QStringLiteral(SLB_SOURCE_DIR "/resources"));
        QString best;
        // Starts below zero so that even a candidate of size 0 is taken.
        qint64 bestSize = -1;
        for (const QString &name : QDir(bundle).entryList({QStringLiteral("i_*.dat")}, QDir::Files)) {
            // The pattern i_*.dat also matches the reverse files, which are not items themselves.
            if (name.startsWith(QLatin1String("i_r_")))
                continue;
            // Cuts off "i_" in front and ".dat" behind, six characters in all: "i_4.dat" has 7, so
            // one character from position 2 is left, "4". Its companions are then drop_item_4.dat
            // and i_r_4.dat.
            const QString id = name.mid(2, name.size() - 6);
            const QString drops = QStringLiteral("drop_item_%1.dat").arg(id);
            if (!QFile::exists(bundle + u'/' + drops))
                continue;
            const qint64 size =
                fileSize(name) + fileSize(drops) + fileSize(QStringLiteral("i_r_%1.dat").arg(id));
            // On equal sizes the first file listed stays.
            if (size > bestSize) {
                bestSize = size;
                best = name;
            }
        }
        return best;
    }();
    return file;
}

QByteArray itemFileBytes()
{
    // The argument is worked out first, so the resources directory is set before the path is
    // looked up. A file that fails to open gives empty bytes.
    QFile file(FileSystemHelper::dataFilePathInBundleForName(richestItemFile()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVariantMap itemRecord()
{
    // Parsed once and kept, so the page benchmarks do not pay for reading the file.
    static const QVariantMap record =
        KeyPath::dictionary(JSONReader::parse(itemFileBytes()).toMap(), QStringLiteral("data/item"));
    return record;
}

void BM_BuildItemPage(benchmark::State &state)
{
    const QVariantMap record = itemRecord();
    qsizetype size = 0;
    for (auto _ : state) {
        // A new builder in every pass, so the time covers its construction, the element tree and
        // the markup together.
        ItemPageBuilder builder(record, QStringLiteral("Item"));
        const QString markup = builder.createWebContent()->serialise();
        size = markup.size();
        benchmark::DoNotOptimize(markup.constData());
    }
    state.SetLabel(richestItemFile().toStdString() + ", " + std::to_string(size) + " characters");
}
BENCHMARK(BM_BuildItemPage)->Unit(benchmark::kMicrosecond);

void BM_SerialiseItemPage(benchmark::State &state)
{
    // The tree is built once outside the loop, leaving only the serialising to be timed. Set
    // against BM_BuildItemPage, this shows what the building costs.
    ItemPageBuilder builder(itemRecord(), QStringLiteral("Item"));
    const HTMLPagePtr page = builder.createWebContent();
    for (auto _ : state) {
        const QString markup = page->serialise();
        benchmark::DoNotOptimize(markup.constData());
    }
}
BENCHMARK(BM_SerialiseItemPage)->Unit(benchmark::kMicrosecond);

void BM_ReadAndParseItemFile(benchmark::State &state)
{
    // Called for its effect: the directory scan happens here and not in the first timed pass.
    richestItemFile();
    for (auto _ : state) {
        // Goes around itemRecord(), whose stored result would leave nothing to measure.
        const QVariantMap record =
            KeyPath::dictionary(JSONReader::parse(itemFileBytes()).toMap(), QStringLiteral("data/item"));
        benchmark::DoNotOptimize(record.size());
    }
}
BENCHMARK(BM_ReadAndParseItemFile)->Unit(benchmark::kMicrosecond);

// One picture address: the lookup that every grid slot, heart and list entry makes.
void BM_LocalPathForImage(benchmark::State &state)
{
    // The result is not needed, but the resources directory must be set before pictures are looked
    // up.
    richestItemFile();
    for (auto _ : state) {
        const QString address = ItemPageBuilder::localPathForImage(QStringLiteral("brightsteel_ingot.png"));
        benchmark::DoNotOptimize(address.constData());
    }
}
BENCHMARK(BM_LocalPathForImage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
