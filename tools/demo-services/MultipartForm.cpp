/*
 * Splits a multipart body at its boundary lines into named parts, once, in the constructor; the
 * lookups then read the stored list. A part that is not closed by a further boundary is dropped.
 */
#include "tools/demo-services/MultipartForm.h"

#include <QHttpServerRequest>
#include <QRegularExpression>

namespace {
QString parameter(const QByteArray &disposition, const QString &key)
{
    // The key must follow the start or a semicolon, so "name" does not match inside "filename".
    const QRegularExpression pattern(QStringLiteral("(?:^|;)\\s*%1=\"([^\"]*)\"").arg(key));
    return pattern.match(QString::fromUtf8(disposition)).captured(1);
}
} // namespace

MultipartForm::MultipartForm(const QHttpServerRequest &request)
{
    QByteArray type;
    for (const auto &header : request.headers())
        if (header.first.compare("Content-Type", Qt::CaseInsensitive) == 0)
            type = header.second;
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0)
        return;
    QByteArray boundary = type.mid(at + 9);
    if (const qsizetype end = boundary.indexOf(';'); end >= 0)
        boundary.truncate(end);
    // In the body each boundary is led by two dashes, and quotes around the header value are no
    // part of it.
    boundary = "--" + boundary.replace('"', "");

    const QByteArray body = request.body();
    qsizetype from = body.indexOf(boundary);
    while (from >= 0) {
        // From here "--" marks the closing boundary; otherwise a line break of two bytes follows.
        // The 4 taken off the length are that break and the one before the next boundary.
        from += boundary.size();
        if (body.mid(from, 2) == "--")
            break;
        const qsizetype next = body.indexOf(boundary, from);
        if (next < 0)
            break;
        // Each part: its headers, a blank line, the content, and the line break before the boundary.
        const QByteArray raw = body.mid(from + 2, next - from - 4);
        const qsizetype split = raw.indexOf("\r\n\r\n");
        if (split >= 0) {
            const QByteArray headers = raw.left(split);
            m_parts.append({parameter(headers, QStringLiteral("name")),
                            parameter(headers, QStringLiteral("filename")), raw.mid(split + 4)});
        }
        from = next;
    }
}

QStringList MultipartForm::names() const
{
    QStringList names;
    for (const Part &part : m_parts)
        names << part.name;
    return names;
}

MultipartForm::Part MultipartForm::part(const QString &name) const
{
    for (const Part &part : m_parts)
        if (part.name == name)
            return part;
    return {};
}
