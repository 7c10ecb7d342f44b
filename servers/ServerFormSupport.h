#pragma once

#include <QString>

class ImageView;
class QWidget;

// What the two server forms share in their look.
namespace ServerFormSupport {

// Gives the image view the named background block, stretched below its head of that height.
void showBlock(ImageView *imageView, const QString &name, int topCapHeight);
// Gives the captions that the page's interface file holds the forms' font and passes them through
// the language table.
void styleCaptions(QWidget *page);

} // namespace ServerFormSupport
