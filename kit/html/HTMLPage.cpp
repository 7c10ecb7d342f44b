/*
 * Builds a whole XHTML page as text and reads resource files into it. Writing puts out a fixed
 * prologue, a head made from the page's viewport, style sheet and script settings, and then the
 * children through writeControls. File injection goes through the path lookup and adds its text as
 * one more child, so it lands in the body in the order of the calls.
 */
#include "kit/html/HTMLPage.h"

#include "kit/html/HTMLLiteral.h"
#include "platform/foundation/Paths.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

// Looks at direct children only, so a table nested in another control is not found. Null and empty
// texts compare equal, so an empty id returns the first table without an id.
HTMLTablePtr HTMLPage::getControlById(const QString &id) const
{
    for (const HTMLObjectPtr &control : controls()) {
        auto table = std::dynamic_pointer_cast<HTMLTable>(control);
        if (table && table->ID() == id)
            return table;
    }
    return nullptr;
}

void HTMLPage::injectFile(const QString &name, const QString &type)
{
    QString text;
    const QString path = dataFilePathInBundleForName(name, type);
    if (!path.isNull()) {
        QFile file(path);
        // A path that exists may still fail to open; the text then stays empty and the literal is
        // added all the same.
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
    }
    const QString file = name + u'.' + type;
    appendControl(HTMLLiteral::create(
        QStringLiteral("\n<!-- Literal loaded via ") + file + QStringLiteral(" !-->\n") + text +
        QStringLiteral("\n<!-- End of Literal (") + file + QStringLiteral(") !-->")));
}

QString HTMLPage::dataFilePathInBundleForName(const QString &name, const QString &type)
{
    // A null result tells injectFile that there is nothing to read.
    if (name.isEmpty() || name.contains(u'/'))
        return QString();
    // Name "Style" with type "css" gives "Style.css", as does name "Style.css" with an empty type.
    const QString file = type.isEmpty() ? name : name + u'.' + type;
    const QString path = Paths::resourcesDirectory() + u'/' + file;
    return fileExistsAtPath(path) ? path : QString();
}

bool HTMLPage::fileExistsAtPath(const QString &path)
{
    // A folder counts as existing too.
    return !path.isEmpty() && QFileInfo::exists(path);
}

void HTMLPage::writeTo(QString &out) const
{
    out += u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \n"
           u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";
    out += u"\n<html xmlns=\"http://www.w3.org/1999/xhtml\">";
    out += u"\n<head>";

    QString viewport;
    // A width of "320" gives "width= 320; ", and each scale that is set adds its own part ending
    // in "; ".
    if (m_viewportWidth.isEmpty())
        viewport = QStringLiteral("width=device-width; ");
    else
        viewport = QStringLiteral("width= ") + m_viewportWidth + QStringLiteral("; ");
    if (!m_viewportInitialScale.isEmpty())
        viewport += QStringLiteral("initial-scale= ") + m_viewportInitialScale + QStringLiteral("; ");
    if (!m_viewportMaxScale.isEmpty())
        viewport += QStringLiteral("maximum-scale= ") + m_viewportMaxScale + QStringLiteral("; ");
    out += QStringLiteral("\n<meta name=\"viewport\" content=\"") + viewport + QStringLiteral("\"></meta>");

    for (const QString &css : m_cssFiles)
        out += QStringLiteral("\n<link href=\"") + css +
               QStringLiteral("\" rel=\"stylesheet\" type=\"text/css\"></link>");
    // The time in seconds makes the script's address differ from one second to the next, so a web
    // view does not reuse an older cached copy.
    for (const QString &script : m_javascriptFiles)
        out += QStringLiteral("\n<script type=\"text/javascript\" src=\"") + script + QStringLiteral("?ts=") +
               QString::number(QDateTime::currentSecsSinceEpoch()) + QStringLiteral("\"></script>");

    out += u"\n<title>HTMLKit</title>";
    out += u"\n</head>";
    out += u"\n<body>";
    writeControls(out);
    out += u"\n</body>";
    out += u"\n</html>";
}
