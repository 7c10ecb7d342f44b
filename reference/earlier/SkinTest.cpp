/*
 * Sends three kinds of request, a skin download, a skin upload and a post to the ideas service,
 * and shows the downloaded skin. Each action checks its settings and pictures, builds a form
 * request and passes it to send, which tags it with its type. requestFinished reads that tag and
 * hands the reply to the matching handler. A successful upload or ideas reply starts a new
 * download, so the picture on screen is refreshed.
 */
#include "reference/earlier/SkinTest.h"

#include "kit/FileSystemHelper.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/net/FormDataRequest.h"
#include "platform/ui/navigation/NavigationItem.h"
#include "platform/ui/sheets/AlertView.h"

#include "ui_SkinTest.h"

#include <QFileInfo>
#include <QImage>

namespace {
// The key under which send stores the request type and requestFinished finds it again; both must
// use the same one.
const QString typeKey = QStringLiteral("type");
const QString skinFile = QStringLiteral("UserImage.png");
constexpr int keepAliveSeconds = 120;

// The settings an action needs, in order; false (and the name logged) when one is empty.
bool haveSettings(const QStringList &keys)
{
    // Stops at the first empty setting, so only that one is logged even if more are empty.
    for (const QString &key : keys) {
        if (BundleInfo::setting(key).isEmpty()) {
            Log::write(QStringLiteral("SkinTest: the setting %1 is empty; nothing sent").arg(key));
            return false;
        }
    }
    return true;
}

// A picture among the app's resources, or null (logged) when it is missing.
QString resourcePicture(const QString &fileName)
{
    // The null string returned for a missing file is what callers test with isNull.
    const QString path = FileSystemHelper::dataFilePathInBundleForName(fileName);
    if (!FileSystemHelper::fileExistsAtPath(path)) {
        Log::write(QStringLiteral("SkinTest: the picture %1 is missing; nothing sent").arg(fileName));
        return {};
    }
    return path;
}

bool isSuccess(const HttpRequest *request)
{
    // Integer division keeps the hundreds: 204 gives 2 and counts as success, 302 gives 3 and 404
    // gives 4, which don't.
    return request->responseStatusCode() / 100 == 2;
}

void alert(const QString &title, const QString &message)
{
    (new AlertView(title, message, nullptr, QStringLiteral("Dismiss")))->show();
}
} // namespace

SkinTest::SkinTest(QObject *parent) : ViewController(parent) {}

SkinTest::~SkinTest() = default;

ImageView *SkinTest::currentSkinImage() const
{
    return m_ui ? m_ui->currentSkinImage : nullptr;
}

void SkinTest::loadView()
{
    auto *view = new QWidget;
    m_ui = std::make_unique<Ui::SkinTest>();
    m_ui->setupUi(view);
    m_ui->currentSkinImage->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    connect(m_ui->currentSkinButton, &QAbstractButton::clicked, this, &SkinTest::currentSkin);
    connect(m_ui->uploadSkinButton, &QAbstractButton::clicked, this, &SkinTest::uploadSkin);
    connect(m_ui->loginButton, &QAbstractButton::clicked, this, &SkinTest::login);
    setView(view);
}

void SkinTest::viewDidLoad()
{
    ViewController::viewDidLoad();
    // Replaces any name set before the view loaded; setUsername has a lasting effect only after
    // this point.
    m_username = BundleInfo::setting(QStringLiteral("SkinTestPlayerName"));
    navigationItem()->setTitle(QStringLiteral("Skin Test"));
}

void SkinTest::send(HttpRequest *request, RequestType type)
{
    // As a child of the screen, a request still running is destroyed together with it and can't
    // report to a delegate that is gone.
    request->setParent(this);
    request->setDelegate(this);
    request->setUserInfo({{typeKey, int(type)}});
    // Deletion is deferred to the event loop, so the request isn't destroyed in the middle of its
    // own signal.
    connect(request, &HttpRequest::completed, request, &QObject::deleteLater);
    // Comes last, because the delegate and the type must be in place before the first callback.
    request->startAsynchronous();
}

void SkinTest::currentSkin()
{
    if (!haveSettings({QStringLiteral("SkinSiteURL")}))
        return;
    if (m_username.isEmpty()) {
        Log::write(QStringLiteral("SkinTest: the setting SkinTestPlayerName is empty; nothing sent"));
        return;
    }
    // The player name becomes part of the path: "Steve" asks for /skin/Steve.png. An empty name
    // would ask for "/skin/.png", hence the test above.
    auto *request = new FormDataRequest(BundleInfo::settingURL(
        QStringLiteral("SkinSiteURL"), QStringLiteral("/skin/%1.png").arg(m_username)));
    request->setPersistentConnectionTimeoutSeconds(keepAliveSeconds);
    // Only a whole 2xx body replaces the stored skin.
    request->setDownloadDestinationPath(FileSystemHelper::dataFilePathInDocuments(skinFile));
    send(request, Download);
}

void SkinTest::uploadSkin()
{
    if (!haveSettings({QStringLiteral("SkinSiteURL")}))
        return;
    // The picture is looked up before the request is created, so the early return leaves no
    // request behind.
    const QString ninja = resourcePicture(QStringLiteral("ninja.png"));
    if (ninja.isNull())
        return;
    auto *request = new FormDataRequest(
        BundleInfo::settingURL(QStringLiteral("SkinSiteURL"), QStringLiteral("/skin/upload.jsp")));
    request->setPersistentConnectionTimeoutSeconds(keepAliveSeconds);
    request->addFile(ninja, QStringLiteral("image"));
    send(request, Upload);
}

void SkinTest::login()
{
    // Happens before the checks, so the cookies are cleared even when a setting is missing and
    // nothing is sent.
    HttpRequest::clearCookies();
    if (!haveSettings({QStringLiteral("IdeasServiceURL"), QStringLiteral("IdeasServiceUsername"),
                       QStringLiteral("IdeasServicePassword"), QStringLiteral("SkinTestEmail"),
                       QStringLiteral("SkinTestNumber"), QStringLiteral("SkinTestSecondPicture")}))
        return;
    const QString ninja = resourcePicture(QStringLiteral("ninja.png"));
    // Both pictures are looked up before either is tested, so if both are missing, both are
    // logged.
    const QString second = resourcePicture(BundleInfo::setting(QStringLiteral("SkinTestSecondPicture")));
    if (ninja.isNull() || second.isNull())
        return;
    auto *request = new FormDataRequest(
        BundleInfo::settingURL(QStringLiteral("IdeasServiceURL"), QStringLiteral("/ideas")));
    request->addBasicAuthenticationHeader(BundleInfo::setting(QStringLiteral("IdeasServiceUsername")),
                                          BundleInfo::setting(QStringLiteral("IdeasServicePassword")));
    const QList<QPair<QString, QString>> fields{
        {QStringLiteral("bucket_id"), QStringLiteral("4")},
        {QStringLiteral("idea[user_id]"), QStringLiteral("1")},
        {QStringLiteral("idea[title]"), QStringLiteral("Test")},
        {QStringLiteral("idea[content]"), QStringLiteral("Adventure")},
        {QStringLiteral("idea[custom1]"), QStringLiteral("Male")},
        {QStringLiteral("idea[custom2]"), BundleInfo::setting(QStringLiteral("SkinTestEmail"))},
        {QStringLiteral("idea[custom3]"), QStringLiteral("2011-01-01")},
        {QStringLiteral("idea[custom4]"), QStringLiteral("123")},
        {QStringLiteral("idea[custom5]"), BundleInfo::setting(QStringLiteral("SkinTestNumber"))},
        {QStringLiteral("idea[custom6]"), QStringLiteral("Male M")},
        {QStringLiteral("idea[custom7]"), QStringLiteral("yes")},
    };
    // The pairs hold the field name first and its value second, while addPostValue takes the value
    // first, so the two are swapped here.
    for (const auto &field : fields)
        request->addPostValue(field.second, field.first);
    // The index in the field name, 0 or 1, keeps the two pictures apart as separate entries.
    request->addFile(ninja, QStringLiteral("idea[images_attributes][0][file]"));
    request->addFile(second, QStringLiteral("idea[images_attributes][1][file]"));
    send(request, Ideas);
}

bool SkinTest::getLoginStatusFromResponseString(const QString &response) const
{
    // A case-sensitive search for the name anywhere in the reply. The empty name needs its own
    // test, because every string contains the empty string.
    if (!m_username.isEmpty() && response.contains(m_username))
        return true;
    Log::write(QStringLiteral("Username not found"));
    return false;
}

void SkinTest::requestStarted(HttpRequest *)
{
    Log::write(QStringLiteral("Request started"));
}

void SkinTest::requestRedirected(HttpRequest *)
{
    Log::write(QStringLiteral("Request redirected"));
}

// Also called by skinArrived for a reply outside the 2xx range; it only logs, so the picture on
// screen stays.
void SkinTest::requestFailed(HttpRequest *request)
{
    Log::write(QStringLiteral("Request failed, code %1").arg(request->responseStatusCode()));
}

void SkinTest::requestFinished(HttpRequest *request)
{
    // A missing type would read as 0, which is Ideas. Requests must therefore go through send,
    // which sets it.
    switch (request->userInfo().value(typeKey).toInt()) {
    case Upload:
        Log::write(request->responseString());
        uploadAnswered(request);
        break;
    case Download:
        // The body is the picture (in the file when it succeeded): not text for the log.
        Log::write(QStringLiteral("Skin download: status %1, %2 bytes")
                       .arg(request->responseStatusCode())
                       .arg(isSuccess(request) ? QFileInfo(request->downloadDestinationPath()).size()
                                               : request->responseData().size()));
        skinArrived(request);
        break;
    case Ideas:
        Log::write(request->responseString());
        ideasAnswered(request);
        break;
    default:
        break;
    }
}

void SkinTest::uploadAnswered(HttpRequest *request)
{
    // A 2xx status alone isn't enough here: a reply with "Error!" in its body also counts as a
    // failed upload.
    if (!isSuccess(request) || request->responseString().contains(QStringLiteral("Error!"))) {
        Log::write(QStringLiteral("Eeek - there was an error!"));
        alert(QStringLiteral("Upload error"),
              QStringLiteral("Your skin couldn't be uploaded, try a different one."));
        return;
    }
    Log::write(QStringLiteral("Upload success!"));
    // Fetches the skin again, so that the picture on screen follows the upload.
    currentSkin();
    alert(QStringLiteral("Upload success"),
          QStringLiteral("Please totally close Stoneholm and re-open to apply your new skin!"));
}

void SkinTest::skinArrived(HttpRequest *request)
{
    // Another status keeps the stored skin and the screen as they were, as a failed request does.
    if (!isSuccess(request)) {
        requestFailed(request);
        return;
    }
    // The same path that currentSkin gave the request as its destination, so the new picture is
    // read from there.
    const QString path = FileSystemHelper::dataFilePathInDocuments(skinFile);
    // If the file isn't there, an empty image clears the view. The view may also not have loaded
    // yet, as the actions are public.
    if (m_ui)
        m_ui->currentSkinImage->setImage(FileSystemHelper::fileExistsAtPath(path) ? QImage(path) : QImage());
}

void SkinTest::ideasAnswered(HttpRequest *request)
{
    // Login succeeds only with a 2xx status and a reply that names the player. The status is
    // tested first, so "Username not found" is logged only for a 2xx reply.
    if (isSuccess(request) && getLoginStatusFromResponseString(request->responseString())) {
        Log::write(QStringLiteral("Login success!"));
        currentSkin();
    } else {
        Log::write(QStringLiteral("Login failed"));
    }
}
