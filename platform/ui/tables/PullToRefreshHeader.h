#pragma once

#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/tables/PullToRefreshHeaderDelegate.h"

#include <QString>
#include <QWidget>

#include <functional>

class ActivityIndicator;
class Label;
class QVariantAnimation;
class TableView;

// The header above a list's first row that reloads the list when pulled down: an arrow and "Pull
// down to refresh...", flipping to "Release to refresh..." past the trigger distance; once let go
// there, a spinner and "Loading..." while the list holds itself open below it, until the screen
// says the load is done. The screen passes on the table's scrolls and drag ends.
class PullToRefreshHeader final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PullToRefreshHeader)

public:
    enum class State { Normal, Pulling, Loading };
    Q_ENUM(State)

    // How far the list must be pulled, and how much of the header stays open while loading.
    static constexpr qreal TriggerDistance = 65;
    static constexpr qreal LoadingInset = 60;

    // Its content sits at the bottom of the frame, so a frame ending at y 0 shows it as the list is
    // pulled down.
    explicit PullToRefreshHeader(const QRect &frame, QWidget *parent = nullptr);
    ~PullToRefreshHeader() override;

    PullToRefreshHeaderDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PullToRefreshHeaderDelegate *delegate) { m_delegate = delegate; }
    // Every text the header shows passes through it (the English text is the key).
    void setTranslator(std::function<QString(const QString &)> translator);

    State state() const { return m_state; }
    QString statusText() const;
    QString lastUpdatedText() const;

    // Asks the delegate for the last update and shows it.
    void refreshLastUpdatedDate();

    void scrollViewDidScroll(TableView *tableView);
    void scrollViewDidEndDragging(TableView *tableView);
    // Closes the header and lets the list return to its top.
    void scrollViewDataSourceDidFinishedLoading(TableView *tableView);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setState(State state);
    bool delegateIsLoading();
    QString text(const char *english) const;
    void layoutContent();

    DelegatePointer<PullToRefreshHeaderDelegate> m_delegate;
    std::function<QString(const QString &)> m_translator;
    State m_state = State::Normal;
    Label *m_statusLabel = nullptr;
    Label *m_lastUpdatedLabel = nullptr;
    ActivityIndicator *m_spinner = nullptr;
    QVariantAnimation *m_arrowFlip = nullptr;
    qreal m_arrowAngle = 0;
    bool m_arrowHidden = false;
};
