#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractAnimation;
class QTime;

// The app's one 320 x 480 window with the phone's status bar along its top. Views are added on top
// with their own frames; alerts and sheets lie above everything. A screen whose view is added hears
// that it appears once the window shows.
class Window final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Window)

public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    // The window made key last, else the window made last; null when none is alive.
    static Window *keyWindow();
    // How many points of the widget's top lie under the window's status bar (0 to 20).
    static int statusBarOverlap(const QWidget *widget);
    // A time the status bar's clock shows in place of the current one, for tests whose grabs of the
    // window must match across a minute's change; a null time gives back the current one.
    static void setStatusBarTime(const QTime &time);

    QRect bounds() const { return rect(); }
    QRect frame() const { return QRect(QPoint(0, 0), size()); }
    // The window below the status bar.
    QRect applicationFrame() const;

    void addSubview(QWidget *view);
    void makeKeyAndVisible();
    bool isKeyWindow() const;

    // A picture tiled over the window's background.
    void setBackgroundPattern(const QImage &tile);

    // For alerts and sheets: a layer covering the whole window, kept above every view.
    void addOverlay(QWidget *overlay);
    // Keeps the status bar and the overlays above views added since.
    void raiseTopLayers();
    // The views added below the given one, bottom first; the status bar and the overlays are no views.
    QList<QWidget *> viewsBelow(const QWidget *view) const;

    // While the animation runs (a screen sliding in or out), clicks and taps anywhere in the window
    // do nothing, as on the phone.
    void ignoreInteractionDuring(QAbstractAnimation *animation);

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void appear(QWidget *view);
    void updateInteractionShield();

    QWidget *m_statusBar = nullptr;
    QList<QPointer<QWidget>> m_overlays;
    // Lies above everything and takes the clicks while a screen slides.
    QWidget *m_interactionShield = nullptr;
    QList<QPointer<QAbstractAnimation>> m_transitions;
};
