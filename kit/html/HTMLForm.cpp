#include "kit/html/HTMLForm.h"

HTMLForm::HTMLForm()
{
    setStartTag(QStringLiteral("form"));
    setEndTag(QStringLiteral("/form"));
    setAction(QStringLiteral("#"));
}

void HTMLForm::writeTo(QString &out) const
{
    writeObjectStart(out);
    writeControls(out);
    writeObjectEnd(out);
}
