#pragma once

#include "platform/net/HttpRequest.h"

#include <QList>
#include <QPair>
#include <QString>

// A request that carries form fields: URL-encoded (UTF-8) by default, multipart as soon as it
// holds a file field. Fields keep the order in which they were added and a key may repeat.
class FormDataRequest : public HttpRequest
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FormDataRequest)

public:
    using Field = QPair<QString, QString>;

    explicit FormDataRequest(const QUrl &url = QUrl(), QObject *parent = nullptr);

    // The first field turns a GET into a POST.
    void addPostValue(const QString &value, const QString &key);
    const QList<Field> &postData() const { return m_fields; }

    // A file field, read when the request is sent; a missing file fails the request.
    void addFile(const QString &path, const QString &key);
    // A file field from memory; an empty content type is guessed from the file name.
    void addData(const QByteArray &data, const QString &fileName, const QString &contentType,
                 const QString &key);

    // The URL-encoded body of the fields.
    QByteArray encodedPostBody() const;

protected:
    QNetworkReply *send(QNetworkAccessManager &manager, const QNetworkRequest &request,
                        QString *error) override;

private:
    struct FileField
    {
        QString key;
        QString path;
        QByteArray data;
        QString fileName;
        QString contentType;
    };

    void becomePost();

    QList<Field> m_fields;
    QList<FileField> m_files;
};
