/*
 * Watches the screen's view for size changes and stretches its direct table and web children over
 * it. The filter installed once the view has loaded leads each resize to the same layout method
 * that others may call directly.
 */
#include "kit/UIViewControllerWithAd.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace {
bool fillsScreen(const QObject *view)
{
    // Compares class names through the meta-object, so subclasses match as well and the widget
    // headers are not needed here.
    return view->inherits("TableView") || view->inherits("WebView") || view->inherits("PWWebView");
}
} // namespace

UIViewControllerWithAd::UIViewControllerWithAd(QObject *parent) : PWBaseViewController(parent) {}

UIViewControllerWithAd::~UIViewControllerWithAd() = default;

void UIViewControllerWithAd::viewDidLoad()
{
    PWBaseViewController::viewDidLoad();
    // Our stand-in for the phone's autoresizing: the views follow the screen's size.
    view()->installEventFilter(this);
}

bool UIViewControllerWithAd::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && isViewLoaded() && watched == view())
        toggleBannerAnimated(false);
    // The resize is only observed here; the base class decides whether the event goes further.
    return PWBaseViewController::eventFilter(watched, event);
}

void UIViewControllerWithAd::toggleBannerAnimated(bool)
{
    if (m_disableResize || !isViewLoaded())
        return;
    QWidget *screen = view();
    const QSizeF bounds = screen->size();
    // Child geometry is relative to the parent, hence the origin at 0, 0.
    const QRect full(0, 0, int(bounds.width()), int(std::floor(bounds.height())));
    for (QObject *child : screen->children())
        if (auto *subview = qobject_cast<QWidget *>(child); subview && fillsScreen(subview))
            subview->setGeometry(full);
}
