#pragma once

#include "platform/ui/tables/TableView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <functional>

// What the list benchmarks share: the offscreen application around Google Benchmark, and one
// scroll step down a table.
namespace BenchSupport {

// What the benchmarks set up for themselves goes in the tear-down, while the application still runs.
inline int runWidgetBenchmarks(int argc, char **argv, const std::function<void()> &tearDown = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tearDown)
        tearDown();
    return 0;
}

// 13 points further down (back to the top at the end), then the rows in sight drawn when asked.
inline void scrollStep(TableView &table, qreal &offset, bool draw)
{
    static QImage canvas(320, 480, QImage::Format_ARGB32_Premultiplied);
    offset += 13;
    if (offset > table.contentHeight() - table.height())
        offset = 0;
    table.setContentOffset(offset);
    if (draw) {
        QPainter painter(&canvas);
        table.render(&painter);
    }
}

} // namespace BenchSupport
