#pragma once

#include <QList>
#include <QString>

class ImageView;
class Label;
class QWidget;

// What the two server forms share in their look.
namespace ServerFormSupport {

// Gives the image view the named background block, stretched below its head of that height.
void showBlock(ImageView *imageView, const QString &name, int topCapHeight);
// Gives the captions that the page's interface file holds the forms' font and passes them through
// the language table, all but those that the form captions itself.
void styleCaptions(QWidget *page, const QList<const Label *> &ownCaptions = {});

} // namespace ServerFormSupport
