/*
 * Keeps the state of one bar item and emits changed() when a setter alters its look, so that the
 * button showing it can follow. trigger() turns a tap into triggered().
 */
#include "platform/ui/navigation/BarButtonItem.h"

BarButtonItem::BarButtonItem(const QString &title, Style style, QObject *parent)
    : QObject(parent), m_title(title), m_style(style)
{
}

BarButtonItem::BarButtonItem(const QImage &image, Style style, QObject *parent)
    : QObject(parent), m_image(image), m_style(style)
{
}

BarButtonItem::BarButtonItem(SystemItem systemItem, QObject *parent)
    : QObject(parent), m_style(Style::Bordered), m_systemItem(systemItem)
{
    switch (systemItem) {
    case SystemItem::Done:
        m_title = QStringLiteral("Done");
        m_style = Style::Done;
        break;
    case SystemItem::Cancel:
        m_title = QStringLiteral("Cancel");
        break;
    case SystemItem::FlexibleSpace:
    case SystemItem::FixedSpace:
        m_style = Style::Plain;
        break;
    // The stock items drawn as glyphs get no title and stay Bordered.
    default:
        break;
    }
}

BarButtonItem::BarButtonItem(QWidget *customView, QObject *parent) : QObject(parent), m_customView(customView)
{
    // Stays hidden until a BarButton adopts and shows it.
    if (customView)
        customView->hide();
}

BarButtonItem::~BarButtonItem()
{
    // Deletes the view even while a button is its parent. If it was destroyed earlier, the
    // QPointer is null and nothing happens.
    delete m_customView;
}

void BarButtonItem::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    m_title = title;
    emit changed();
}

void BarButtonItem::setImage(const QImage &image)
{
    m_image = image;
    // Emitted even for an equal picture, since comparing two images can mean going through their
    // pixels.
    emit changed();
}

void BarButtonItem::setStyle(Style style)
{
    if (m_style == style)
        return;
    m_style = style;
    emit changed();
}

bool BarButtonItem::isSpace() const
{
    return m_systemItem == SystemItem::FlexibleSpace || m_systemItem == SystemItem::FixedSpace;
}

void BarButtonItem::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

void BarButtonItem::setWidth(int width)
{
    if (m_width == width)
        return;
    m_width = width;
    emit changed();
}

void BarButtonItem::trigger()
{
    // Checked here as well because trigger() can be called without a button.
    if (m_enabled && !isSpace())
        emit triggered();
}
