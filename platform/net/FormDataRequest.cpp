/*
 * Collects form fields and file fields, then picks the body format when HttpRequest::beginTransfer
 * calls send. With no fields the base class sends the request, with plain fields only the body is
 * URL-encoded, and one file field makes the whole form multipart. A null return with the error
 * text filled in makes beginTransfer fail the request.
 */
#include "platform/net/FormDataRequest.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// Quotes in a disposition parameter are escaped the way browsers do it.
QByteArray dispositionValue(const QString &text)
{
    // A raw quote would end the parameter early and a line break would end the header line: a"b
    // becomes a%22b.
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', "%22");
    bytes.replace('\r', "%0D");
    bytes.replace('\n', "%0A");
    return bytes;
}

QByteArray guessedType(const QString &fileName)
{
    // Goes by the extension alone, so the name need not belong to a file on disk, as with addData.
    // An unknown extension gives the generic binary type.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QByteArray("application/octet-stream") : type.name().toLatin1();
}
} // namespace

FormDataRequest::FormDataRequest(const QUrl &url, QObject *parent) : HttpRequest(url, parent) {}

void FormDataRequest::becomePost()
{
    // Only GET is replaced; a method such as PUT chosen by the caller stays.
    if (requestMethod() == QLatin1String("GET"))
        setRequestMethod(QStringLiteral("POST"));
}

void FormDataRequest::addPostValue(const QString &value, const QString &key)
{
    m_fields.append({key, value});
    becomePost();
}

void FormDataRequest::addFile(const QString &path, const QString &key)
{
    m_files.append({key, path, {}, QFileInfo(path).fileName(), {}});
    becomePost();
}

void FormDataRequest::addData(const QByteArray &data, const QString &fileName, const QString &contentType,
                              const QString &key)
{
    m_files.append({key, {}, data, fileName, contentType});
    becomePost();
}

QByteArray FormDataRequest::encodedPostBody() const
{
    QByteArray body;
    for (const Field &field : m_fields) {
        // Even an empty key and value add "=", so the body is empty only before the first field.
        // The fields ("a b", "1&2") and ("c", "") give a%20b=1%262&c=.
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(field.first) + '=' + QUrl::toPercentEncoding(field.second);
    }
    return body;
}

QNetworkReply *FormDataRequest::send(QNetworkAccessManager &manager, const QNetworkRequest &request,
                                     QString *error)
{
    if (m_fields.isEmpty() && m_files.isEmpty())
        return HttpRequest::send(manager, request, error);
    const QByteArray verb = requestMethod().toLatin1();

    if (m_files.isEmpty()) {
        QNetworkRequest form(request);
        form.setHeader(QNetworkRequest::ContentTypeHeader,
                       "application/x-www-form-urlencoded; charset=utf-8");
        return manager.sendCustomRequest(form, verb, encodedPostBody());
    }

    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const Field &field : std::as_const(m_fields)) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=\"" + dispositionValue(field.first) + '"');
        part.setBody(field.second.toUtf8());
        multiPart->append(part);
    }
    for (const FileField &file : std::as_const(m_files)) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       "form-data; name=\"" + dispositionValue(file.key) + "\"; filename=\"" +
                           dispositionValue(file.fileName) + '"');
        part.setHeader(QNetworkRequest::ContentTypeHeader,
                       file.contentType.isEmpty() ? guessedType(file.fileName)
                                                  : HttpRequest::headerSafe(file.contentType.toUtf8()));
        // An empty path marks a field added by addData, whose bytes are already in memory.
        if (file.path.isEmpty()) {
            part.setBody(file.data);
        } else {
            // The part only points at the device, so the multipart owns the file and keeps it open
            // while the body is read.
            auto *device = new QFile(file.path, multiPart);
            if (!device->open(QIODevice::ReadOnly)) {
                *error = tr("No file exists at %1").arg(file.path);
                // Also closes and frees the files opened for earlier parts.
                delete multiPart;
                return nullptr;
            }
            part.setBodyDevice(device);
        }
        multiPart->append(part);
    }
    QNetworkReply *reply = manager.sendCustomRequest(request, verb, multiPart);
    // The body is read while the transfer runs, after this method has returned, so it must live as
    // long as the reply.
    multiPart->setParent(reply);
    return reply;
}
