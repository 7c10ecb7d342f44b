#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class DemoServices;
class QHttpServerRequest;
class QHttpServerResponse;

// The maker's reference-data service under "/refdata": the category, item and creature lists and
// records, the drop lists and the pictures, each served from one data bundle folder per language
// (by default the shipped "Data_en.bundle" and "Data_de.bundle"). The lists and records that the sync
// tool tags need HTTP Basic credentials; the drop lists, creature records and pictures do not.
class ReferenceDataService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReferenceDataService)

public:
    static constexpr const char *Prefix = "/refdata";
    static constexpr const char *DemoUsername = "archivist";
    static constexpr const char *DemoPassword = "ember-basalt-42";

    static void install(DemoServices &services);
    // The instance installed on the services.
    static ReferenceDataService *of(DemoServices &services);

    // The folder that answers for a language.
    void setBundleFolder(const QString &language, const QString &folder);
    // Answers one path (without the prefix, as "/categories/index.json") with this status and body,
    // whatever the folder holds; a null body forgets the override.
    void setReply(const QString &path, int status, const QByteArray &body);

private:
    explicit ReferenceDataService(QObject *parent);

    QHttpServerResponse answer(const QHttpServerRequest &request) const;
    // Empty for a language the service does not know.
    QString folderFor(const QString &language) const;
    bool isAuthorised(const QHttpServerRequest &request) const;

    QHash<QString, QString> m_folders;
    QHash<QString, QPair<int, QByteArray>> m_replies;
};
