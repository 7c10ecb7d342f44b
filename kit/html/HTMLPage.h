#pragma once

#include "kit/html/HTMLContainer.h"
#include "kit/html/HTMLTable.h"

#include <QStringList>

// A whole XHTML document: head (viewport, style sheets, scripts) and the children as its body.
// The page's own id, class, style and attributes are never written.
class HTMLPage final : public HTMLContainer
{
public:
    HTMLPage() = default;
    static std::shared_ptr<HTMLPage> create() { return std::make_shared<HTMLPage>(); }

    // File names relative to the page's base address ("Style.css").
    const QStringList &cssFiles() const { return m_cssFiles; }
    void addCSSFile(const QString &file) { m_cssFiles.append(file); }
    const QStringList &javascriptFiles() const { return m_javascriptFiles; }
    void setJavascriptFiles(const QStringList &files) { m_javascriptFiles = files; }
    void addJavaScriptFile(const QString &file) { m_javascriptFiles.append(file); }

    // The empty width means the device width; an empty scale is left out.
    const QString &viewportWidth() const { return m_viewportWidth; }
    void setViewportWidth(const QString &width) { m_viewportWidth = width; }
    const QString &viewportInitialScale() const { return m_viewportInitialScale; }
    void setViewportInitialScale(const QString &scale) { m_viewportInitialScale = scale; }
    const QString &viewportMaxScale() const { return m_viewportMaxScale; }
    void setViewportMaxScale(const QString &scale) { m_viewportMaxScale = scale; }

    void addDiv(HTMLObjectPtr div) { appendControl(std::move(div)); }
    void addTable(HTMLObjectPtr table) { appendControl(std::move(table)); }
    // The first table among the page's direct children with that id, or null.
    HTMLTablePtr getControlById(const QString &id) const;

    // Appends the text of a resource file (name and extension) as a literal between two comments;
    // a missing file leaves nothing between them.
    void injectFile(const QString &name, const QString &type);
    // The path of a file among the application's resources, or null when there is none.
    static QString dataFilePathInBundleForName(const QString &name, const QString &type);
    static bool fileExistsAtPath(const QString &path);

    void writeTo(QString &out) const override;

private:
    QStringList m_cssFiles;
    QStringList m_javascriptFiles;
    QString m_viewportWidth = QStringLiteral("");
    QString m_viewportInitialScale = QStringLiteral("");
    QString m_viewportMaxScale = QStringLiteral("");
};

using HTMLPagePtr = std::shared_ptr<HTMLPage>;
