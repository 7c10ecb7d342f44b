/*
 * Paints a form's background block and styles its captions; both functions work once on the
 * widgets as they stand at the call and keep nothing.
 */
#include "servers/ServerFormSupport.h"

#include "kit/PWLingusticsManager.h"
#include "kit/UIImage_Helper.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/StretchableImage.h"

#include <QPainter>

namespace ServerFormSupport {

void showBlock(ImageView *imageView, const QString &name, int topCapHeight)
{
    const StretchableImage block(UIImage_Helper::imageNamed(name), 0, topCapHeight);
    if (block.isNull())
        return;
    // Drawn at the view's present size, so the call belongs after layout and again after a resize.
    QImage picture(imageView->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    block.draw(painter, QRectF(QPointF(0, 0), imageView->size()));
    painter.end();
    imageView->setImage(picture);
}

void styleCaptions(QWidget *page, const QList<const Label *> &ownCaptions)
{
    for (Label *caption : page->findChildren<Label *>()) {
        caption->setFont(Font::boldSystemFontOfSize(15));
        // A second call on the same page would look up text that is already translated.
        if (!ownCaptions.contains(caption))
            caption->setText(PWLingusticsManager::translated(caption->text()));
    }
}

} // namespace ServerFormSupport
