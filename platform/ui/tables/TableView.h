#pragma once

#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/tables/IndexPath.h"
#include "platform/ui/tables/TableViewDataSource.h"
#include "platform/ui/tables/TableViewDelegate.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMargins>
#include <QMultiHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QVariantAnimation;
class QTimer;
class TableViewCell;

// A scrolling list of sections and rows. Only the rows in sight have cell widgets; a row that
// scrolls away gives its cell back to a pool, from which the data source takes it again through
// dequeueReusableCellWithIdentifier, so lists of thousands of rows scroll without new widgets.
// The list scrolls by wheel and by dragging (with a springy overscroll at both ends); a tap selects a
// row. Plain tables keep the header of the section in sight pinned to the top; grouped tables draw
// their sections as rounded groups.
class TableView : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableView)
    Q_PROPERTY(Style tableViewStyle READ tableViewStyle WRITE setTableViewStyle)
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)

public:
    enum class Style { Plain, Grouped };
    Q_ENUM(Style)
    enum class ScrollPosition { None, Top, Middle, Bottom };
    Q_ENUM(ScrollPosition)

    explicit TableView(QWidget *parent = nullptr);
    TableView(Style style, QWidget *parent = nullptr);
    ~TableView() override;

    Style tableViewStyle() const { return m_style; }
    void setTableViewStyle(Style style);

    TableViewDataSource *dataSource() const { return m_dataSource.get(); }
    void setDataSource(TableViewDataSource *dataSource);
    TableViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(TableViewDelegate *delegate);

    // Asks the data source afresh for everything; the selection is cleared.
    void reloadData();

    // A cell from the pool for this identifier, or null when there is none (the caller makes one).
    TableViewCell *dequeueReusableCellWithIdentifier(const QString &identifier);

    int numberOfSections() const { return int(m_sections.size()); }
    int numberOfRowsInSection(int section) const;

    // The cell of a row in sight, or null.
    TableViewCell *cellForRowAtIndexPath(const IndexPath &indexPath) const;
    QList<TableViewCell *> visibleCells() const;
    QList<IndexPath> indexPathsForVisibleRows() const;
    // A point in the table's own coordinates (as shown now); invalid when no row is there.
    IndexPath indexPathForRowAtPoint(const QPointF &point) const;
    // Rectangles in content coordinates (0 is the top of the content).
    QRectF rectForRowAtIndexPath(const IndexPath &indexPath) const;
    QRectF rectForSection(int section) const;

    IndexPath indexPathForSelectedRow() const { return m_selected; }
    void selectRowAtIndexPath(const IndexPath &indexPath, bool animated, ScrollPosition position);
    void deselectRowAtIndexPath(const IndexPath &indexPath, bool animated);

    qreal rowHeight() const { return m_rowHeight; }
    void setRowHeight(qreal height);

    // Views above the first and below the last section; the table takes them over.
    QWidget *tableHeaderView() const { return m_tableHeaderView; }
    void setTableHeaderView(QWidget *view);
    QWidget *tableFooterView() const { return m_tableFooterView; }
    void setTableFooterView(QWidget *view);

    // Adds a view that scrolls with the content, placed at its current position in content
    // coordinates (a negative y lies above the first row and shows when the list is pulled down).
    void addSubview(QWidget *view);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &colour);
    // A clear background lets the parent's background show through.
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);

    // Scrolling. The offset is the content y shown at the top of the table.
    qreal contentOffset() const { return m_offset; }
    void setContentOffset(qreal offset, bool animated = false);
    qreal contentHeight() const { return m_contentHeight; }
    QMargins contentInset() const { return m_contentInset; }
    void setContentInset(const QMargins &inset);
    bool isDragging() const { return m_dragging; }
    void scrollToRowAtIndexPath(const IndexPath &indexPath, ScrollPosition position, bool animated);

    // How many cells the table has made or been given since it was created; for checking reuse.
    int createdCellCount() const { return m_createdCells; }

signals:
    void didScroll();
    void willBeginDragging();
    void didEndDragging(bool willDecelerate);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class TableIndexStrip;

    struct Section
    {
        qreal top = 0;
        qreal headerHeight = 0;
        qreal footerHeight = 0;
        QString headerTitle;
        QString footerTitle;
        QList<qreal> rowTops; // one per row, plus the end of the last row
        qreal rowsTop() const { return top + headerHeight; }
        qreal rowsBottom() const { return rowTops.isEmpty() ? rowsTop() : rowTops.last(); }
        qreal bottom() const { return rowsBottom() + footerHeight; }
    };
    struct Subview
    {
        QPointer<QWidget> view;
        QPointF position;
    };

    void computeLayout();
    void relayout();
    void layoutContent();
    void placeCell(const IndexPath &path);
    void recycleCell(TableViewCell *cell);
    QWidget *makeSupplementary(bool header, int section);
    void discardSupplementary(QWidget *view);
    void dropAllViews();
    qreal defaultHeaderHeight(const QString &title, int section) const;
    qreal defaultFooterHeight(const QString &title) const;
    qreal minimumOffset() const;
    qreal maximumOffset() const;
    void applyOffset(qreal offset);
    void beginDragging();
    void endDragging(bool willDecelerate);
    void stopScrollAnimation();
    void springBack();
    void flash();
    void scrollToSectionIndex(int index);
    void updateIndexStrip();
    void updateGroupPositions(TableViewCell *cell, const IndexPath &path);

    Style m_style = Style::Plain;
    DelegatePointer<TableViewDataSource> m_dataSource;
    DelegatePointer<TableViewDelegate> m_delegate;

    QList<Section> m_sections;
    qreal m_contentHeight = 0;
    qreal m_offset = 0;
    QMargins m_contentInset;
    qreal m_rowHeight = 44;

    QHash<IndexPath, TableViewCell *> m_visibleCells;
    QMultiHash<QString, TableViewCell *> m_reusePool;
    QHash<int, QWidget *> m_headers;
    QHash<int, QWidget *> m_footers;
    QList<QWidget *> m_headerPool;
    QPointer<QWidget> m_tableHeaderView;
    QPointer<QWidget> m_tableFooterView;
    QList<Subview> m_subviews;
    QWidget *m_indexStrip = nullptr;
    QWidget *m_indicator = nullptr;
    QTimer *m_indicatorTimer = nullptr;
    QVariantAnimation *m_scrollAnimation = nullptr;

    IndexPath m_selected;
    IndexPath m_pressed;
    bool m_opaque = true;
    QColor m_backgroundColor;

    bool m_mouseDown = false;
    bool m_dragging = false;
    QPointF m_pressPosition;
    qreal m_pressOffset = 0;
    qreal m_velocity = 0;
    qint64 m_lastMoveTime = 0;
    qreal m_lastMoveY = 0;
    bool m_inLayout = false;
    bool m_needsReload = true;
    QStringList m_indexTitles;
    QSet<const TableViewCell *> m_ownedCells;
    QHash<const TableViewCell *, IndexPath> m_cellPaths;
    int m_createdCells = 0;
};
