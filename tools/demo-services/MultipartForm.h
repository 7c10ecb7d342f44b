#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QHttpServerRequest;

// The parts of a multipart form POST, in the order sent, for the services that take files.
class MultipartForm final
{
public:
    struct Part
    {
        QString name;
        QString fileName;
        QByteArray data;
    };

    // No parts for a request that is no multipart form.
    explicit MultipartForm(const QHttpServerRequest &request);

    const QList<Part> &parts() const { return m_parts; }
    QStringList names() const;
    // The first part of that name; an empty part when there is none.
    Part part(const QString &name) const;

private:
    QList<Part> m_parts;
};
