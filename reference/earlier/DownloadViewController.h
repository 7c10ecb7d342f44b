#pragma once

#include "kit/PWBaseViewController.h"
#include "platform/net/NetworkQueue.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace Ui {
class DownloadView;
}

// A developer screen that mirrors the reference-data service into "Data.bundle" in the documents
// folder (item lists and records, creatures, drop lists, pictures) in the edition's language, and
// turns "trans_raw.csv" into a property list. Its texts are English only.
class DownloadViewController final : public PWBaseViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadViewController)

public:
    // The numbers under "Endpoint" in a tagged request's user information.
    enum Endpoint {
        CategoriesEndpoint = 4001,
        ItemsEndpoint = 4002,
        ItemInfoEndpoint = 4003,
        ItemSearchEndpoint = 4004,
        MobsEndpoint = 4005,
        MobTypesEndpoint = 4006,
        MobDataEndpoint = 4007,
    };

    explicit DownloadViewController(QObject *parent = nullptr);
    // Silences and cancels the four queues before anything else goes.
    ~DownloadViewController() override;

    QStringList failed() const { return m_failed; }
    QVariantList categories() const { return m_categories; }
    QList<QVariantList> items() const { return m_items; }
    QVariantList mobs() const { return m_mobs; }
    NetworkQueue *queueItems() const { return m_queueItems; }
    NetworkQueue *queueInfo() const { return m_queueInfo; }
    NetworkQueue *queueImages() const { return m_queueImages; }
    NetworkQueue *queueMobImages() const { return m_queueMobImages; }
    QString tempLog() const { return m_tempLog; }
    // Null when empty.
    QString errorLog() const { return m_errorLog; }

    // The buttons of the interface file.
    void downloadFiles();
    void downloadMobsNew(QObject *sender = nullptr);
    void downloadMobs(QObject *sender = nullptr);
    void reportPressed(QObject *sender = nullptr);
    void crunchCsvPressed(QObject *sender = nullptr);

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;

    void queueItemsFinished();
    void queueInfoFinished();
    void queueImagesFinished();
    void queueMobImagesFinished();
    void queueMobDataImagesFinished();
    void downloadMobDataFinished(NetworkQueue *queue);

    void downloadSearch();
    void downloadMobData();

    void processCategoryResponse(HttpRequest *request);
    void processItemResponse(HttpRequest *request);
    void processItemInfoResponse(HttpRequest *request);
    void processItemSearchResponse(HttpRequest *request);
    void processMobsResponse(HttpRequest *request);
    void processMobTypeResponse(HttpRequest *request);
    void processMobDataResponse(HttpRequest *request);
    void processFailedRequest(HttpRequest *request);

protected:
    void loadView() override;

private:
    // The first sync of the screen starts from an empty output folder.
    void prepareOutput();
    QString serviceAddress(const QString &path) const;
    // Null (and the transfer counted as failed) when an id from the service is not plain.
    QString taggedAddress(const QString &pathFormat, const QString &id);
    HttpRequest *newTaggedRequest(const QString &address, Endpoint endpoint, const QString &idKey = QString(),
                                  const QString &id = QString()) const;
    void startRoadRequest(const QString &path, Endpoint endpoint, const QString &hudTitle);
    void addTaggedRequest(NetworkQueue *queue, const QString &pathFormat, Endpoint endpoint,
                          const QString &idKey, const QString &id);
    void addPictureDownload(NetworkQueue *queue, const QString &name);
    void addFileDownload(NetworkQueue *queue, const QString &pathFormat, const QString &fileFormat,
                         const QString &id);
    void addDownload(NetworkQueue *queue, const QString &address, const QString &fileName);
    void downloadEnded(HttpRequest *request, bool answered);

    // Cancels and silences an existing queue and gives it the step's finish action, or makes one.
    NetworkQueue *prepareQueue(QPointer<NetworkQueue> &queue, NetworkQueue::FinishAction finish);
    // The old queue is silenced, cancelled and dropped for a new one.
    NetworkQueue *replaceQueue(QPointer<NetworkQueue> &queue, NetworkQueue::FinishAction finish);

    // The reply saved under the name in the output folder; a failed write counts as a failed request.
    bool saveReply(HttpRequest *request, const QString &fileName);
    // A transfer that is never made, for a name the tool refuses.
    void recordFailure(const QString &address);
    // The log line and the error log entry of a failure.
    void noteFailure(const QString &urlText);
    void writeErrorReport();

    std::unique_ptr<Ui::DownloadView> m_ui;
    QStringList m_failed;
    QVariantList m_categories;
    QList<QVariantList> m_items;
    QVariantList m_mobs;
    QPointer<NetworkQueue> m_queueItems;
    QPointer<NetworkQueue> m_queueInfo;
    QPointer<NetworkQueue> m_queueImages;
    QPointer<NetworkQueue> m_queueMobImages;
    QString m_tempLog;
    QString m_errorLog;
    bool m_outputPrepared = false;
};
