/*
 * Fetches the reference data from a web service and stores it as files in the documents folder.
 * Each sync is a chain: one request brings a list, its handler fills a queue, and the queue's
 * finish action leads to the next step. requestFinished is the hub, where a tag in the request's
 * user info picks the handler and a reply that is not whole goes to the failure list instead.
 * Plain file downloads bypass the handlers and are written straight to disk. The syncs share
 * queues, m_failed and m_errorLog, so starting one can cancel requests of another.
 */
#include "reference/earlier/DownloadViewController.h"

#include "kit/Edition.h"
#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "kit/PWHTTPRequest.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "platform/net/NetworkQueue.h"
#include "platform/ui/sheets/AlertView.h"

#include "ui_DownloadView.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace {
// newTaggedRequest stores the endpoint under this key and requestFinished reads it back, so both
// have to use the same one.
const QString endpointKey = QStringLiteral("Endpoint");
const QString outputFolder = QStringLiteral("Data.bundle");

// Names from the service become file names and URL path parts only when they are plain: ids of
// letters, digits and "_", pictures that also allow "-" and "." and end in a picture extension.
bool isPlainId(const QString &id)
{
    // The pattern has to cover the whole text: "12_a" passes, while "12/3" and an empty id do not.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+")));
    return plain.match(id).hasMatch();
}

bool isPlainPictureName(const QString &name)
{
    // No slash is allowed, so a name cannot lead out of the output folder. The extension minds the
    // case: "sword-1.png" passes and "sword.PNG" does not.
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_.-]+\\.(png|gif|jpg)")));
    return plain.match(name).hasMatch();
}

QString urlText(const HttpRequest *request)
{
    // The text ends up in the log and in the error report, so a user name or password in the
    // address is left out.
    return request->url().toString(QUrl::RemoveUserInfo);
}

QString outputPath(const QString &fileName)
{
    return FileSystemHelper::dataFilePathInDocuments(outputFolder + u'/' + fileName);
}

QVariantMap replyObject(const HttpRequest *request)
{
    // Parses the body anew on each call; a reply that is no JSON object gives an empty map, in
    // which the key paths find nothing.
    return JSONReader::parse(request->responseData()).toMap();
}

void showAlert(const QString &title, const QString &message)
{
    (new AlertView(title, message, nullptr, QStringLiteral("Dismiss")))->show();
}
} // namespace

DownloadViewController::DownloadViewController(QObject *parent) : PWBaseViewController(parent)
{
    setTitle(QStringLiteral("Data Sync"));
    setDisableBackground(true);
}

DownloadViewController::~DownloadViewController()
{
    // The queues are children of this object and would outlive its members, as QObject deletes
    // children last. The delegate is cleared before the cancel, so that the queue no longer calls
    // this screen through it. A QPointer whose queue is already gone is null and is skipped.
    for (NetworkQueue *queue :
         {m_queueItems.data(), m_queueInfo.data(), m_queueImages.data(), m_queueMobImages.data()}) {
        if (queue) {
            queue->setDelegate(nullptr);
            queue->cancelAllOperations();
        }
    }
}

void DownloadViewController::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::DownloadView>();
    m_ui->setupUi(view);
    connect(m_ui->downloadFilesButton, &QAbstractButton::clicked, this, [this] { downloadFiles(); });
    connect(m_ui->downloadMobsNewButton, &QAbstractButton::clicked, this,
            [this] { downloadMobsNew(m_ui->downloadMobsNewButton); });
    connect(m_ui->downloadMobsButton, &QAbstractButton::clicked, this,
            [this] { downloadMobs(m_ui->downloadMobsButton); });
    connect(m_ui->reportButton, &QAbstractButton::clicked, this,
            [this] { reportPressed(m_ui->reportButton); });
    connect(m_ui->crunchCsvButton, &QAbstractButton::clicked, this,
            [this] { crunchCsvPressed(m_ui->crunchCsvButton); });
    setView(view);
}

// ---- Output, addresses, requests -----------------------------------------------------------------

void DownloadViewController::prepareOutput()
{
    // The folder is emptied once in the life of this screen. An item sync followed by a creature
    // sync therefore keeps the files of both, while a new screen starts from an empty folder.
    if (m_outputPrepared)
        return;
    m_outputPrepared = true;
    const QString folder = FileSystemHelper::dataFilePathInDocuments(outputFolder);
    FileSystemHelper::deleteFile(folder);
    FileSystemHelper::createDirectoryAtPath(folder);
}

// Credentials go in the header only, so the address itself never carries any.
QString DownloadViewController::serviceAddress(const QString &path) const
{
    // The path is appended as it is, so it has to begin with its own slash.
    const QUrl base(BundleInfo::setting(QStringLiteral("ReferenceDataBaseURL")));
    return base.toString(QUrl::RemoveUserInfo) + path;
}

QString DownloadViewController::taggedAddress(const QString &pathFormat, const QString &id)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the address would not
    // be replaced by the language. The address is built before the id is checked because the
    // failure entry needs it.
    const QString address =
        QStringLiteral("%1?language=%2").arg(serviceAddress(pathFormat.arg(id)), Edition::language());
    if (isPlainId(id))
        return address;
    recordFailure(address);
    // The null text tells addTaggedRequest and addFileDownload to add nothing; the failure is
    // already recorded by then.
    return {};
}

HttpRequest *DownloadViewController::newTaggedRequest(const QString &address, Endpoint endpoint,
                                                      const QString &idKey, const QString &id) const
{
    auto *request = PWHTTPRequest::newWithString(address);
    request->addBasicAuthenticationHeader(BundleInfo::setting(QStringLiteral("ReferenceDataUsername")),
                                          BundleInfo::setting(QStringLiteral("ReferenceDataPassword")));
    // The tag travels with the request, so a handler knows which category, item or type a reply
    // belongs to without looking for it in the body. With an empty idKey only the endpoint is
    // stored.
    QVariantMap info{{endpointKey, int(endpoint)}};
    if (!idKey.isEmpty())
        info.insert(idKey, id);
    request->setUserInfo(info);
    return request;
}

void DownloadViewController::startRoadRequest(const QString &path, Endpoint endpoint, const QString &hudTitle)
{
    // For the single requests that open or close a chain. The paths are fixed texts here, so no id
    // needs checking.
    const QString address = QStringLiteral("%1?language=%2").arg(serviceAddress(path), Edition::language());
    startRequest(newTaggedRequest(address, endpoint), hudTitle);
}

void DownloadViewController::addTaggedRequest(NetworkQueue *queue, const QString &pathFormat,
                                              Endpoint endpoint, const QString &idKey, const QString &id)
{
    const QString address = taggedAddress(pathFormat, id);
    // A refused id leaves the queue as it was, which is why the callers look at requestsCount
    // before they start it.
    if (address.isNull())
        return;
    HttpRequest *request = newTaggedRequest(address, endpoint, idKey, id);
    request->setDelegate(this);
    queue->addOperation(request);
}

void DownloadViewController::addPictureDownload(NetworkQueue *queue, const QString &name)
{
    const QString address = serviceAddress(QStringLiteral("/img/uploads/") + name);
    // An entry without a picture name fails this check too and is recorded as a failure.
    if (!isPlainPictureName(name)) {
        recordFailure(address);
        return;
    }
    addDownload(queue, address, name);
}

void DownloadViewController::addFileDownload(NetworkQueue *queue, const QString &pathFormat,
                                             const QString &fileFormat, const QString &id)
{
    const QString address = taggedAddress(pathFormat, id);
    // The same id goes into the address and the file name: with "drop_item_%1.dat", id 7 is saved
    // as drop_item_7.dat.
    if (!address.isNull())
        addDownload(queue, address, fileFormat.arg(id));
}

// The client writes a 2xx body straight into the file; anything else leaves the file alone and is
// heard here, so that a missing file never goes unreported.
void DownloadViewController::addDownload(NetworkQueue *queue, const QString &address, const QString &fileName)
{
    auto *request = new HttpRequest(QUrl(address));
    request->setDownloadDestinationPath(outputPath(fileName));
    request->setDelegate(this);
    // Both ends lead to downloadEnded, since an answered request may still carry an error status.
    // The callbacks replace a tag here, as no handler has to see the body.
    request->setDidFinishCallback([this](HttpRequest *r) { downloadEnded(r, true); });
    request->setDidFailCallback([this](HttpRequest *r) { downloadEnded(r, false); });
    queue->addOperation(request);
}

void DownloadViewController::downloadEnded(HttpRequest *request, bool answered)
{
    // Integer division keeps the hundreds: 204 gives 2 and passes, 404 gives 4 and is a failure.
    // The status is read only if there was an answer.
    if (!answered || request->responseStatusCode() / 100 != 2)
        requestFailed(request);
}

// ---- Queues ----------------------------------------------------------------------------------------

NetworkQueue *DownloadViewController::prepareQueue(QPointer<NetworkQueue> &queue,
                                                   NetworkQueue::FinishAction finish)
{
    // An existing queue is emptied and used again, so a second start does not mix with requests
    // left from the first. The delegate is off during the cancel, and the new finish action is set
    // only afterwards, so the cancel itself cannot run it.
    if (queue) {
        queue->setDelegate(nullptr);
        queue->cancelAllOperations();
    } else {
        queue = new NetworkQueue(this);
    }
    queue->setQueueDidFinishAction(std::move(finish));
    queue->setDelegate(this);
    return queue;
}

NetworkQueue *DownloadViewController::replaceQueue(QPointer<NetworkQueue> &queue,
                                                   NetworkQueue::FinishAction finish)
{
    // Unlike prepareQueue, this gives the caller a new object. deleteLater keeps the old one alive
    // until control is back in the event loop, in case one of its own calls is still running.
    if (queue) {
        queue->setDelegate(nullptr);
        queue->cancelAllOperations();
        queue->deleteLater();
        // The old queue still exists at this point, so the pointer has to be cleared by hand for
        // prepareQueue to make a new one.
        queue = nullptr;
    }
    return prepareQueue(queue, std::move(finish));
}

// ---- Dispatch and failures ---------------------------------------------------------------------------

void DownloadViewController::requestFinished(HttpRequest *request)
{
    const QVariantMap info = request->userInfo();
    // The plain downloads carry no user info and report through their own callbacks, so there is
    // nothing to do for them here.
    if (info.isEmpty())
        return;
    using Handler = void (DownloadViewController::*)(HttpRequest *);
    // A new tagged endpoint needs an entry here, or its replies count as failed.
    static const QHash<int, Handler> handlers{
        {CategoriesEndpoint, &DownloadViewController::processCategoryResponse},
        {ItemsEndpoint, &DownloadViewController::processItemResponse},
        {ItemInfoEndpoint, &DownloadViewController::processItemInfoResponse},
        {ItemSearchEndpoint, &DownloadViewController::processItemSearchResponse},
        {MobsEndpoint, &DownloadViewController::processMobsResponse},
        {MobTypesEndpoint, &DownloadViewController::processMobTypeResponse},
        {MobDataEndpoint, &DownloadViewController::processMobDataResponse},
    };
    const Handler handler = handlers.value(info.value(endpointKey).toInt());
    if (!handler) {
        // Goes into the list of failed addresses only, without a log line or an entry in the error
        // report.
        processFailedRequest(request);
        return;
    }
    // Only a whole answer is kept: an error page or a text that is no JSON object is a failure.
    const QVariant reply = JSONReader::parse(request->responseData());
    // The handlers rely on this check and read the reply without testing it again. It asks for
    // exactly 200, where the plain downloads accept any 2xx.
    if (request->responseStatusCode() != 200 || reply.typeId() != QMetaType::QVariantMap) {
        requestFailed(request);
        return;
    }
    (this->*handler)(request);
}

void DownloadViewController::requestFailed(HttpRequest *request)
{
    // The address is added first, because noteFailure logs the length of the list as the count so
    // far.
    processFailedRequest(request);
    noteFailure(urlText(request));
}

void DownloadViewController::processFailedRequest(HttpRequest *request)
{
    m_failed.append(urlText(request));
}

void DownloadViewController::recordFailure(const QString &address)
{
    // For addresses refused before a request was made; it does the same two steps as
    // requestFailed, in the same order.
    const QString url = QUrl(address).toString(QUrl::RemoveUserInfo);
    m_failed.append(url);
    noteFailure(url);
}

void DownloadViewController::noteFailure(const QString &urlText)
{
    Log::write(QStringLiteral("---===>>> FAILED SO FAR: %1 (%2)").arg(m_failed.size()).arg(urlText));
    // A null log means no failure since the last report. Two failures give two lines, each
    // beginning with "Failed: " and with no line break at the end.
    if (m_errorLog.isNull())
        m_errorLog = QStringLiteral("Failed: ") + urlText;
    else
        m_errorLog += QStringLiteral("\nFailed: ") + urlText;
}

bool DownloadViewController::saveReply(HttpRequest *request, const QString &fileName)
{
    // The decoded text is written as UTF-8. A failed write counts as a failure of the request, and
    // the handlers go on with the reply they have in memory.
    if (FileSystemHelper::saveData(request->responseString().toUtf8(), outputPath(fileName)))
        return true;
    requestFailed(request);
    return false;
}

// ---- Item sync ---------------------------------------------------------------------------------------

void DownloadViewController::downloadFiles()
{
    // The chain runs from the categories to the item lists, then the item details, then pictures
    // and drop lists, and last the search list.
    prepareOutput();
    m_categories.clear();
    // processItemResponse only appends, so without this a second sync would go through the items
    // of the first again.
    m_items.clear();
    startRoadRequest(QStringLiteral("/categories/index.json"), CategoriesEndpoint,
                     QStringLiteral("Downloading Categories"));
}

void DownloadViewController::processCategoryResponse(HttpRequest *request)
{
    m_categories = KeyPath::array(replyObject(request), QStringLiteral("data/categories"));
    saveReply(request, QStringLiteral("base.dat"));
    // The queue is prepared before the loop, since preparing it cancels what it holds, and it is
    // started only once the loop has added its requests.
    NetworkQueue *queue = prepareQueue(m_queueItems, [this](NetworkQueue *) { queueItemsFinished(); });
    for (const QVariant &category : std::as_const(m_categories))
        addTaggedRequest(queue, QStringLiteral("/items/index/%1.json"), ItemsEndpoint,
                         QStringLiteral("CategoryId"),
                         KeyPath::text(category.toMap(), QStringLiteral("Category/id")));
    if (queue->requestsCount() > 0) {
        queue->go();
        showHud(QStringLiteral("Downloading Items"));
    } else {
        Log::write(QStringLiteral("No categories to download"));
    }
}

void DownloadViewController::processItemResponse(HttpRequest *request)
{
    const QString categoryId = request->userInfo().value(QStringLiteral("CategoryId")).toString();
    saveReply(request, QStringLiteral("c_%1.dat").arg(categoryId));
    // Adds one list per category, in the order in which the replies come in, which need not be the
    // order of the categories.
    m_items.append(KeyPath::array(replyObject(request), QStringLiteral("data/items")));
}

void DownloadViewController::queueItemsFinished()
{
    // Fills two queues but starts only the first; the picture queue waits for queueInfoFinished.
    // Three items with plain ids and picture names give three detail requests and six downloads.
    NetworkQueue *info = prepareQueue(m_queueInfo, [this](NetworkQueue *) { queueInfoFinished(); });
    NetworkQueue *images = prepareQueue(m_queueImages, [this](NetworkQueue *) { queueImagesFinished(); });
    for (const QVariantList &list : std::as_const(m_items)) {
        for (const QVariant &entry : list) {
            const QVariantMap item = entry.toMap();
            const QString id = KeyPath::text(item, QStringLiteral("Item/id"));
            addTaggedRequest(info, QStringLiteral("/items/view/%1.json"), ItemInfoEndpoint,
                             QStringLiteral("ItemId"), id);
            addPictureDownload(images, KeyPath::text(item, QStringLiteral("Item/image_file")));
            addFileDownload(images, QStringLiteral("/items_mobs/indexforitem/%1.json"),
                            QStringLiteral("drop_item_%1.dat"), id);
            m_tempLog += QStringLiteral("Will download: ");
        }
    }
    if (info->requestsCount() > 0) {
        info->go();
        showHud(QStringLiteral("Saving Items"));
    } else {
        Log::write(QStringLiteral("No items to download"));
    }
}

void DownloadViewController::processItemInfoResponse(HttpRequest *request)
{
    const QString itemId = request->userInfo().value(QStringLiteral("ItemId")).toString();
    // The progress display may be gone by the time a reply comes in.
    if (hud())
        hud()->setDetailsLabelText(QStringLiteral("Item: %1").arg(itemId));
    saveReply(request, QStringLiteral("i_%1.dat").arg(itemId));
}

void DownloadViewController::queueInfoFinished()
{
    QString report = QStringLiteral("--------------") + QStringLiteral("----------------") +
                     QStringLiteral("------------------") + QStringLiteral("FAILED REQUESTS:");
    // m_failed is not emptied between syncs, so the list covers the failures since this screen was
    // made.
    for (const QString &url : std::as_const(m_failed))
        report += QStringLiteral("- %1\n").arg(url);
    report += QStringLiteral("------------------") + QStringLiteral("----------------") +
              QStringLiteral("--------------");
    Log::write(QStringLiteral("\n%1").arg(report));
    if (m_queueImages) {
        showHud(QStringLiteral("Downloading Images"));
        m_queueImages->go();
    }
}

void DownloadViewController::queueImagesFinished()
{
    downloadSearch();
}

void DownloadViewController::downloadSearch()
{
    // Written out as a fixed path: isPlainId allows no "-", so "-1" would not get through
    // taggedAddress.
    startRoadRequest(QStringLiteral("/items/index/-1.json"), ItemSearchEndpoint,
                     QStringLiteral("Downloading Search"));
}

void DownloadViewController::processItemSearchResponse(HttpRequest *request)
{
    saveReply(request, QStringLiteral("search.dat"));
    showTick(QStringLiteral("Download Complete"));
    // This is the last step of the item chain, so failures of the steps before are in the log by
    // now. The log is shared, so it can also hold failures of a creature sync run earlier.
    if (!m_errorLog.isNull())
        writeErrorReport();
}

void DownloadViewController::writeErrorReport()
{
    showAlert(QStringLiteral("Some sync errors occured (see sync_error.txt)."), m_errorLog);
    Log::write(m_errorLog);
    if (!FileSystemHelper::saveData(
            m_errorLog.toUtf8(), FileSystemHelper::dataFilePathInDocuments(QStringLiteral("sync_error.txt"))))
        Log::write(QStringLiteral("Could not write sync_error.txt"));
    // Has to become null and not just empty, because isNull is what decides whether there is
    // something to report.
    m_errorLog = QString();
}

// ---- Creature sync -----------------------------------------------------------------------------------

void DownloadViewController::downloadMobsNew(QObject *)
{
    // The chain runs from the creature types to their pictures, then to the creature list of each
    // type and the files of each creature.
    prepareOutput();
    startRoadRequest(QStringLiteral("/mob_types/index.json"), MobTypesEndpoint,
                     QStringLiteral("Downloading Mob Types"));
}

void DownloadViewController::processMobTypeResponse(HttpRequest *request)
{
    saveReply(request, QStringLiteral("mob_types.dat"));
    // Kept in a member because downloadMobData needs the types again once their pictures are done.
    m_mobs = KeyPath::array(replyObject(request), QStringLiteral("data/mobtypes"));
    NetworkQueue *queue =
        replaceQueue(m_queueMobImages, [this](NetworkQueue *) { queueMobImagesFinished(); });
    for (const QVariant &type : std::as_const(m_mobs))
        addPictureDownload(queue, KeyPath::text(type.toMap(), QStringLiteral("MobType/image_file")));
    if (queue->requestsCount() > 0) {
        showHud(QStringLiteral("Downloading MobType Images"));
        queue->go();
    } else {
        showTick(QStringLiteral("MobType Complete"));
    }
}

void DownloadViewController::queueMobImagesFinished()
{
    downloadMobData();
    showTick(QStringLiteral("Mobs Complete"));
}

void DownloadViewController::downloadMobData()
{
    Log::write(QStringLiteral("Starting to download: %1 mobs").arg(m_mobs.size()));
    // Takes over the queue of the item sync, so item lists still loading there are cancelled.
    NetworkQueue *queue = replaceQueue(m_queueItems, [this](NetworkQueue *q) { downloadMobDataFinished(q); });
    for (const QVariant &type : std::as_const(m_mobs))
        addTaggedRequest(queue, QStringLiteral("/mobs/index/%1.json"), MobDataEndpoint,
                         QStringLiteral("MobTypeId"),
                         KeyPath::text(type.toMap(), QStringLiteral("MobType/id")));
    if (queue->requestsCount() > 0) {
        queue->go();
        showHud(QStringLiteral("Downloading Mob Data"));
    }
}

void DownloadViewController::processMobDataResponse(HttpRequest *request)
{
    const QString typeId = request->userInfo().value(QStringLiteral("MobTypeId")).toString();
    saveReply(request, QStringLiteral("mob_%1.dat").arg(typeId));
    const QVariantList creatures = KeyPath::array(replyObject(request), QStringLiteral("data/mobs"));
    // Runs once per type, and the replies share one queue. It is not emptied through prepareQueue
    // here, since that would cancel the downloads added for the types answered before.
    if (!m_queueMobImages)
        m_queueMobImages = new NetworkQueue(this);
    NetworkQueue *queue = m_queueMobImages;
    // Replaces the action set for the type pictures; with that one left in place, the end of these
    // downloads would start downloadMobData again.
    queue->setQueueDidFinishAction([this](NetworkQueue *) { queueMobDataImagesFinished(); });
    queue->setDelegate(this);
    for (const QVariant &entry : creatures) {
        const QVariantMap creature = entry.toMap();
        const QString id = KeyPath::text(creature, QStringLiteral("Mob/id"));
        addPictureDownload(queue, KeyPath::text(creature, QStringLiteral("Mob/image_file")));
        addPictureDownload(queue, KeyPath::text(creature, QStringLiteral("Mob/thumb_image_file")));
        // A creature with id 5 is stored as m_5.dat, and its drop list as drop_mob_5.dat; with its
        // two pictures that makes up to four downloads.
        addFileDownload(queue, QStringLiteral("/mobs/view/%1.json"), QStringLiteral("m_%1.dat"), id);
        addFileDownload(queue, QStringLiteral("/items_mobs/indexformob/%1.json"),
                        QStringLiteral("drop_mob_%1.dat"), id);
    }
    if (queue->requestsCount() > 0) {
        showHud(QStringLiteral("Downloading Mob Images"));
        queue->go();
    } else {
        showTick(QStringLiteral("MobType Complete"));
    }
}

void DownloadViewController::queueMobDataImagesFinished()
{
    showTick(QStringLiteral("Mobs Images Complete"));
}

void DownloadViewController::downloadMobDataFinished(NetworkQueue *)
{
    // Only the creature lists are done at this point; the pictures and detail files they asked for
    // may still be loading.
    Log::write(QStringLiteral("Finished downloading mob data"));
}

// ---- Legacy creature sync ----------------------------------------------------------------------------

void DownloadViewController::downloadMobs(QObject *)
{
    prepareOutput();
    startRoadRequest(QStringLiteral("/mobs/index.json"), MobsEndpoint, QStringLiteral("Downloading Mobs"));
}

void DownloadViewController::processMobsResponse(HttpRequest *request)
{
    // One file holds the creatures of all types, under the name that ItemsViewController reads
    // when isMobs is set and ignoreLegacyMobs is not.
    saveReply(request, QStringLiteral("mobs.dat"));
    const QVariantList creatures = KeyPath::array(replyObject(request), QStringLiteral("data/mobs"));
    NetworkQueue *queue =
        prepareQueue(m_queueMobImages, [this](NetworkQueue *) { queueMobImagesFinished(); });
    for (const QVariant &entry : creatures)
        addPictureDownload(queue, KeyPath::text(entry.toMap(), QStringLiteral("Mob/image_file")));
    if (queue->requestsCount() > 0) {
        showHud(QStringLiteral("Downloading Images"));
        queue->go();
    } else {
        showTick(QStringLiteral("Mobs Complete"));
    }
}

// ---- Report and translation list ---------------------------------------------------------------------

void DownloadViewController::reportPressed(QObject *)
{
    Log::write(QStringLiteral("REPORT: %1").arg(m_tempLog.isNull() ? QStringLiteral("(null)") : m_tempLog));
}

void DownloadViewController::crunchCsvPressed(QObject *)
{
    QFile source(FileSystemHelper::dataFilePathInBundleForName(QStringLiteral("trans_raw.csv")));
    if (source.fileName().isEmpty() || !source.open(QIODevice::ReadOnly)) {
        showAlert(QStringLiteral("Missing"), QStringLiteral("trans_raw.csv is missing, can not continue!"));
        return;
    }
    showHud(QStringLiteral("Crunching..."));
    QVariantMap translations;
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
    for (const QString &line : lines) {
        // A plain split that knows no quotes: "Sword,Schwert" gives two cells and is kept, while
        // "a,b,c" and a blank line are skipped. If a first cell comes up twice, the later line
        // wins.
        const QStringList cells = line.split(u',');
        if (cells.size() == 2)
            translations.insert(cells.at(0), cells.at(1));
    }
    showHud(QStringLiteral("Saving..."));
    const QString target = FileSystemHelper::dataFilePathInDocuments(QStringLiteral("trans_crunch.plist"));
    // The write needs the folder to be there, and this action does not go through prepareOutput,
    // so the synced files are left alone.
    FileSystemHelper::createDirectoryAtPath(FileSystemHelper::dataFilePathInDocuments(QString()));
    if (!PropertyList::writeFile(translations, target)) {
        // The progress display is closed by hand here, as no tick follows on this path.
        hideHud();
        showAlert(QStringLiteral("Crunch Failed"), QStringLiteral("%1 could not be written.").arg(target));
        return;
    }
    showTick(QStringLiteral("Crunched!"));
    showAlert(QStringLiteral("Crunch OK"), target);
}
