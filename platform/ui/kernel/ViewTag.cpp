/*
 * Stores the number as a widget property; a widget without one reads as 0, as does a null view, so
 * a search for 0 finds the first untagged widget.
 */
#include "platform/ui/kernel/ViewTag.h"

#include <QWidget>

namespace {
constexpr const char *tagProperty = "tag";
}

int ViewTag::tag(const QWidget *view)
{
    return view ? view->property(tagProperty).toInt() : 0;
}

void ViewTag::setTag(QWidget *view, int tag)
{
    if (view)
        view->setProperty(tagProperty, tag);
}

QWidget *ViewTag::viewWithTag(QWidget *root, int tag)
{
    if (!root)
        return nullptr;
    if (ViewTag::tag(root) == tag)
        return root;
    for (QWidget *child : root->findChildren<QWidget *>())
        if (ViewTag::tag(child) == tag)
            return child;
    return nullptr;
}
