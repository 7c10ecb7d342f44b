// Scrolling a list of 5,000 item rows: the work one scroll step costs, with and without drawing the
// rows in sight.
#include "bench/BenchSupport.h"
#include "kit/UIImage_Helper.h"
#include "kit/cells/SCCell.h"
#include "platform/foundation/Paths.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/tables/TableView.h"

namespace {

// Feeds the table a fixed number of rows, recycling cells so that scrolling makes new ones only
// when none is free for reuse.
class Items final : public QObject, public TableViewDataSource
{
public:
    // Loaded once and shared by all rows, so image loading stays out of the scroll figures. The
    // resources directory must be set before an Items is made.
    Items() : m_icon(UIImage_Helper::imageNamed("anvil.png")) {}
    int numberOfRowsInSection(TableView *, int) override { return 5000; }
    TableViewCell *cellForRowAtIndexPath(TableView *tableView, const IndexPath &path) override
    {
        // The cast holds because only SCCell objects are created under this identifier.
        auto *cell = static_cast<SCCell *>(tableView->dequeueReusableCellWithIdentifier("ItemCell"));
        if (!cell)
            cell = new SCCell(TableViewCell::CellStyle::Default, "ItemCell");
        // Every property is set on each call, since a reused cell still carries the content of its
        // former row.
        cell->setCellType(4, QSizeF(320, 44));
        cell->setAccessoryType(TableViewCell::AccessoryType::DisclosureIndicator);
        cell->titleLabel()->setText(QStringLiteral("Sample item number %1").arg(path.row()));
        cell->descLabel()->setText(QString::number(path.row() % 400));
        cell->iconImageView()->setImage(m_icon);
        cell->setBackgroundColor(QColor::fromRgbF(1, 1, 1, 0.925));
        return cell;
    }

private:
    QImage m_icon;
};

void scroll(benchmark::State &state, bool draw)
{
    Paths::setResourcesDirectory(QStringLiteral(SLB_SOURCE_DIR "/resources"));
    // Declared before the table so that the data source outlives it.
    Items items;
    TableView table;
    table.resize(320, 416);
    table.setDataSource(&items);
    table.reloadData();
    qreal offset = 0;
    for (auto _ : state)
        BenchSupport::scrollStep(table, offset, draw);
    state.counters["cells"] = table.createdCellCount();
}

void BM_ScrollStep(benchmark::State &state)
{
    scroll(state, false);
}
BENCHMARK(BM_ScrollStep);

void BM_ScrollStepAndDraw(benchmark::State &state)
{
    scroll(state, true);
}
BENCHMARK(BM_ScrollStepAndDraw);

} // namespace

int main(int argc, char **argv)
{
    return BenchSupport::runWidgetBenchmarks(argc, argv);
}
