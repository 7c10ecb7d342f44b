#pragma once

class QWidget;

// The platform's view tags: a number on any view, by which a screen finds its controls again. Kept
// as the widget property "tag", so interface files can set it too.
class ViewTag final
{
public:
    ViewTag() = delete;

    static int tag(const QWidget *view);
    static void setTag(QWidget *view, int tag);
    // The view itself or the first view below it, at any depth, that carries the tag; null if none.
    static QWidget *viewWithTag(QWidget *root, int tag);
};
