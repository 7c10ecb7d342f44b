/*
 * Lays a dimming view and a results table over a screen's contents and shows one or the other
 * while a search is active. The search bar's signals drive it: editing or typing begins the
 * search, and Cancel or a tap on the dimming ends it through the same setActive. An active search
 * shows the dimming for empty text and the table otherwise. The delegate hears of each begin and
 * end before and after the change.
 */
#include "platform/ui/tables/SearchDisplayController.h"

#include "platform/ui/controls/SearchBar.h"
#include "platform/ui/tables/TableView.h"

#include <QEvent>

SearchDisplayController::SearchDisplayController(SearchBar *searchBar, QWidget *contentsView, QObject *parent)
    : QObject(parent), m_searchBar(searchBar), m_contentsView(contentsView)
{
    m_dimming = new QWidget(contentsView);
    m_dimming->setAttribute(Qt::WA_StyledBackground);
    m_dimming->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 153);"));
    m_dimming->installEventFilter(this);
    m_dimming->hide();

    m_resultsTable = new TableView(contentsView);
    m_resultsTable->setBackgroundColor(Qt::white);
    m_resultsTable->hide();

    // Watched for resizes, so that the overlay follows the screen's size.
    contentsView->installEventFilter(this);
    connect(searchBar, &SearchBar::textDidBeginEditing, this, [this] { setActive(true); });
    connect(searchBar, &SearchBar::textDidChange, this, &SearchDisplayController::textChanged);
    connect(searchBar, &SearchBar::cancelButtonClicked, this, [this] { setActive(false); });
}

SearchDisplayController::~SearchDisplayController() = default;

void SearchDisplayController::setSearchResultsDataSource(TableViewDataSource *dataSource)
{
    m_resultsTable->setDataSource(dataSource);
}

void SearchDisplayController::setSearchResultsDelegate(TableViewDelegate *delegate)
{
    m_resultsTable->setDelegate(delegate);
}

void SearchDisplayController::setActive(bool active, bool)
{
    // Repeated calls do nothing, so the delegate hears one begin and one end for each search.
    if (active == m_active || !m_searchBar || !m_contentsView)
        return;
    if (active) {
        if (m_delegate)
            m_delegate->searchDisplayControllerWillBeginSearch(this);
        m_active = true;
        m_searchBar->setShowsCancelButton(true);
        layoutOverlay();
        m_dimming->raise();
        // Text may already be in the bar when the search begins, and then the results show at
        // once.
        m_dimming->setVisible(m_searchBar->text().isEmpty());
        m_resultsTable->raise();
        m_resultsTable->setVisible(!m_searchBar->text().isEmpty());
        if (m_delegate)
            m_delegate->searchDisplayControllerDidBeginSearch(this);
        return;
    }
    if (m_delegate)
        m_delegate->searchDisplayControllerWillEndSearch(this);
    m_active = false;
    {
        // The search is already marked inactive, so a textDidChange sent from here would make
        // textChanged begin it again.
        const QSignalBlocker blocker(m_searchBar);
        m_searchBar->setText(QString());
    }
    m_searchBar->setShowsCancelButton(false);
    m_searchBar->resignFirstResponder();
    m_dimming->hide();
    m_resultsTable->hide();
    if (m_delegate)
        m_delegate->searchDisplayControllerDidEndSearch(this);
}

void SearchDisplayController::textChanged(const QString &text)
{
    // Text can change without an editing signal first.
    if (!m_active)
        setActive(true);
    // When the delegate answers false the table keeps its present rows, which suits a screen that
    // reloads it later by itself.
    if (!m_delegate || m_delegate->shouldReloadTableForSearchString(this, text))
        m_resultsTable->reloadData();
    m_resultsTable->setVisible(!text.isEmpty());
    m_dimming->setVisible(text.isEmpty());
}

void SearchDisplayController::layoutOverlay()
{
    if (!m_contentsView || !m_searchBar)
        return;
    // With a bar 44 high at the top of a 460 high view, the overlay starts at 44 and is 416 high.
    // A bar outside the contents view leaves the whole view to the overlay.
    const int top = m_contentsView->isAncestorOf(m_searchBar)
                        ? m_searchBar->mapTo(m_contentsView, QPoint(0, m_searchBar->height())).y()
                        : 0;
    const QRect area(0, top, m_contentsView->width(), qMax(0, m_contentsView->height() - top));
    m_dimming->setGeometry(area);
    m_resultsTable->setGeometry(area);
}

bool SearchDisplayController::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release, and the event still goes on to its target because the base class result
    // is returned.
    if (watched == m_dimming && event->type() == QEvent::MouseButtonRelease)
        setActive(false);
    else if (watched == m_contentsView && event->type() == QEvent::Resize && m_active)
        layoutOverlay();
    return QObject::eventFilter(watched, event);
}
