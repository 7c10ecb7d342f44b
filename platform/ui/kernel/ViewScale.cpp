#include "platform/ui/kernel/ViewScale.h"

#include <QWidget>

ViewScale::ViewScale(QWidget *view) : QObject(view), m_view(view), m_frame(view->geometry()) {}

ViewScale::~ViewScale() = default;

ViewScale *ViewScale::of(QWidget *view)
{
    if (!view)
        return nullptr;
    if (auto *existing = view->findChild<ViewScale *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ViewScale(view);
}

void ViewScale::setScale(qreal scale)
{
    m_scale = scale;
    const QSizeF size = m_frame.size() * scale;
    const QPointF origin = m_frame.center() - QPointF(size.width() / 2, size.height() / 2);
    // A view never shrinks to nothing: the smallest scale still leaves one point to grow from.
    m_view->setGeometry(qRound(origin.x()), qRound(origin.y()), qMax(1, qRound(size.width())),
                        qMax(1, qRound(size.height())));
}
