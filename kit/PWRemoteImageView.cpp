/*
 * Shows a picture from the network, a disk cache or a local path, with a spinner while it loads
 * and a transparent button that reports taps. Setting a URL records its text and its hash, then
 * either reads the cache file named by the hash or starts a download. A finished download is
 * checked, renamed to the cache file and shown by the same cache reader. Answers can arrive after
 * the view has moved to another URL, so each request carries its own file paths and the recorded
 * URL text tells whether an answer still matters. Failures end in the placeholder.
 */
#include "kit/PWRemoteImageView.h"

#include "kit/FileSystemHelper.h"
#include "kit/UIImageRoundedCorner.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/net/DownloadCache.h"
#include "platform/net/HttpRequest.h"
#include "platform/ui/controls/ActivityIndicator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ImageView.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <filesystem>

namespace {

const char *const cacheFolder = "imagecache";
const char *const cachePathKey = "PWRemoteImageViewCachePath";
const char *const partPathKey = "PWRemoteImageViewPartPath";

// The one text form of a URL here: hashing, comparing and storing all use it, so equal URLs give
// equal texts.
QString urlText(const QUrl &url)
{
    return url.toString(QUrl::FullyEncoded);
}

// A download lands in its own file beside the cache file and replaces it only once it is known to be
// a whole picture, so a broken transfer or an error page never takes a cache file's place.
QString partPathFor(const QString &cachePath)
{
    // The process id keeps two running programs apart and the counter two downloads of one
    // program: process 4711 starts with "<cache path>.4711-1.part".
    static quint64 counter = 0;
    return QStringLiteral("%1.%2-%3.part")
        .arg(cachePath)
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

bool isWholePicture(const QString &path)
{
    QImageReader reader(path);
    // Neither the ".part" name nor the bare hash tells the picture format, so the content has to.
    reader.setDecideFormatFromContent(true);
    // Decodes the whole picture rather than just its header, because damage further on shows only
    // then.
    const QImage image = reader.read();
    return !image.isNull() && image.width() > 0 && image.height() > 0;
}

bool replaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    // This rename overwrites an existing target, which QFile::rename refuses to do. Both names lie
    // in one folder, so no copying between file systems is needed. The error code variant reports
    // failure without throwing.
    std::filesystem::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData(), error);
    return !error;
}

} // namespace

PWRemoteImageView::PWRemoteImageView(QWidget *parent) : PWRemoteImageView(QRect(0, 0, 0, 0), parent) {}

PWRemoteImageView::PWRemoteImageView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    // Qt holds back the resize event of a widget that has not been shown, so resizeEvent does not
    // run before the image view exists. The spinner is centred on the image view and the button
    // lies above both, hence the order below.
    setGeometry(frame);
    m_imageView = new ImageView(this);
    m_imageView->setGeometry(0, 0, frame.width(), frame.height());
    m_imageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    setupActivityIndicator();
    setupButton();
}

PWRemoteImageView::~PWRemoteImageView()
{
    // The request is a child of this view and its delegate. Ending it here, while the view is
    // still whole, keeps it from outliving the members its callbacks use.
    if (m_httpRequest) {
        m_httpRequest->cancel();
        delete m_httpRequest;
    }
}

// Gives 32 upper-case hexadecimal digits, usable as a file name whatever characters the URL holds.
// An empty URL gets a fixed name instead of the hash of nothing.
QString PWRemoteImageView::calculateFilenameHash(const QUrl &url)
{
    const QString text = urlText(url);
    if (text.isEmpty())
        return QStringLiteral("MD5_ERROR");
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString PWRemoteImageView::dataFilePathInDocuments(const QString &name)
{
    return FileSystemHelper::dataFilePathInDocuments(name);
}

void PWRemoteImageView::createCacheDirectoryIfMissing()
{
    const QString path = dataFilePathInDocuments(QString::fromLatin1(cacheFolder));
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
}

bool PWRemoteImageView::fileExistsAtPath(const QString &path)
{
    return FileSystemHelper::fileExistsAtPath(path);
}

QString PWRemoteImageView::cachePathForURL(const QUrl &url)
{
    return dataFilePathInDocuments(QString::fromLatin1(cacheFolder) + QLatin1Char('/') +
                                   calculateFilenameHash(url));
}

void PWRemoteImageView::setFrame(const QRect &frame)
{
    setGeometry(frame);
    setupActivityIndicator();
}

void PWRemoteImageView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The position is kept because placeImageView may have moved the picture down by one pixel;
    // only the size follows the view.
    const QRect box = m_imageView->geometry();
    m_imageView->setGeometry(box.x(), box.y(), width(), height());
    if (m_actionButton)
        m_actionButton->setGeometry(0, 0, width(), height());
    // Comes after the image view has its new size, since the spinner takes its centre from there.
    setupActivityIndicator();
}

// Creates the spinner, already turning, on the first call and only centres it on later ones, so it
// can be called after every change of size.
void PWRemoteImageView::setupActivityIndicator()
{
    if (m_activityIndicatorHidden)
        return;
    if (!m_activityIndicator) {
        m_activityIndicator = new ActivityIndicator(ActivityIndicator::Style::Gray, this);
        m_activityIndicator->setHidesWhenStopped(true);
        m_activityIndicator->resize(m_activityIndicator->sizeHint());
        m_activityIndicator->startAnimating();
    }
    QRect box = m_activityIndicator->geometry();
    box.moveCenter(m_imageView->geometry().center());
    m_activityIndicator->setGeometry(box);
    // The button has to stay on top, or the spinner would catch taps in the middle of the picture.
    // It does not exist yet during the constructor's first call.
    if (m_actionButton)
        m_activityIndicator->stackUnder(m_actionButton);
}

void PWRemoteImageView::setupButton()
{
    // The button covers the view's own bounds, so that a tap anywhere on the picture counts.
    m_actionButton = new Button(Button::Type::Custom, this);
    m_actionButton->setGeometry(0, 0, width(), height());
    m_actionButton->raise();
    connect(m_actionButton, &QAbstractButton::clicked, this, &PWRemoteImageView::buttonPressed);
}

void PWRemoteImageView::buttonPressed()
{
    if (PWRemoteImageViewDelegate *target = delegate())
        target->remoteImageViewDidPressButton(this, m_tag);
}

void PWRemoteImageView::setRemoteImageURL(const QUrl &url, bool allowCache)
{
    Log::write(QStringLiteral("Loading remote image: %1 (%2)").arg(urlText(url), calculateFilenameHash(url)));
    // From here on this text stands for the URL the view wants; requestFinished compares late
    // answers with it.
    m_filename = urlText(url);
    m_imageView->setImage(QImage());
    if (m_activityIndicator)
        m_activityIndicator->startAnimating();
    // Set before the choice below, because both the cache reader and the download name their file
    // by it.
    m_hashedFilename = calculateFilenameHash(url);
    if (allowCache && fileExistsAtPath(cachePathForURL(url)))
        loadImageFromCache();
    else
        downloadFileFromImageURL(url);
}

void PWRemoteImageView::setPath(const QString &path)
{
    m_path = path;
    showLocalImage();
}

void PWRemoteImageView::dropRequest(HttpRequest *request)
{
    if (!request)
        return;
    request->cancel();
    // An older request must not clear the pointer to its successor.
    if (m_httpRequest == request)
        m_httpRequest = nullptr;
    request->deleteLater();
}

void PWRemoteImageView::downloadFileFromImageURL(const QUrl &url)
{
    // One download at a time: the earlier one is cancelled before its successor is made.
    dropRequest(m_httpRequest);
    if (m_hashedFilename.isEmpty())
        m_hashedFilename = calculateFilenameHash(url);
    m_filename = urlText(url);
    createCacheDirectoryIfMissing();
    const QString destination =
        dataFilePathInDocuments(QString::fromLatin1(cacheFolder) + QLatin1Char('/') + m_hashedFilename);
    // A file URL starts no request. The picture then comes from m_path and not from the URL, so
    // with no path set the placeholder appears.
    if (m_filename.contains(QLatin1String("file://"))) {
        showLocalImage();
        return;
    }
    auto *request = new HttpRequest(url, this);
    request->setDelegate(this);
    request->setDownloadCache(DownloadCache::sharedCache());
    request->setCachePolicy(HttpRequest::AlwaysRevalidate | HttpRequest::FallBackToCacheOnFailure);
    const QString part = partPathFor(destination);
    request->setDownloadDestinationPath(part);
    // The paths travel with the request because m_hashedFilename may belong to another URL by the
    // time the answer comes.
    request->setUserInfo(
        {{QString::fromLatin1(cachePathKey), destination}, {QString::fromLatin1(partPathKey), part}});
    // Recorded before the start, so that a callback finds the pointer it compares itself with.
    m_httpRequest = request;
    request->startAsynchronous();
}

void PWRemoteImageView::requestFinished(HttpRequest *request)
{
    const QString cachePath = request->userInfo().value(QString::fromLatin1(cachePathKey)).toString();
    const QString part = request->userInfo().value(QString::fromLatin1(partPathKey)).toString();
    const QString requestText = urlText(request->url());
    if (!m_activityIndicatorHidden)
        stopSpinner();
    if (m_httpRequest == request)
        m_httpRequest = nullptr;
    // The request is still running this callback, so it can be deleted only after control returns
    // to the event loop.
    request->deleteLater();

    // An error page also arrives as a finished request; a 404, for example, goes to the last
    // branch and its body is thrown away.
    if (request->responseStatusCode() == 200) {
        // Only a whole picture becomes the cache file; anything else fails like a broken transfer.
        const bool stored = isWholePicture(part) && replaceFile(part, cachePath);
        // After a successful rename nothing is left under this name and the call does nothing;
        // otherwise it clears away the rejected file.
        QFile::remove(part);
        if (stored) {
            loadImageFromCache(false);
            if (PWRemoteImageViewDelegate *target = delegate())
                target->remoteImageViewDidFinishLoading(this, true);
        } else {
            Log::write(QStringLiteral("[PWRemoteImageView] No picture stored for %1").arg(requestText));
            // A late answer for a URL the view no longer shows leaves the shown picture alone.
            if (m_filename == requestText) {
                setPlaceholder();
                if (PWRemoteImageViewDelegate *target = delegate())
                    target->remoteImageViewDidFinishLoading(this, false);
            }
        }
    } else {
        QFile::remove(part);
        if (m_filename == requestText)
            setPlaceholder();
    }
    // Runs after the branches above, so the placeholder wins even when the folder address answered
    // with a picture.
    if (isForumUploadFolder(requestText))
        setPlaceholder();
}

void PWRemoteImageView::requestFailed(HttpRequest *request)
{
    // A broken transfer may have left part of the picture behind; when there is no such file the
    // call merely returns false.
    QFile::remove(request->userInfo().value(QString::fromLatin1(partPathKey)).toString());
    if (m_httpRequest == request)
        m_httpRequest = nullptr;
    request->deleteLater();
    setPlaceholder();
    stopSpinner();
    if (PWRemoteImageViewDelegate *target = delegate())
        target->remoteImageViewDidFinishLoading(this, false);
}

void PWRemoteImageView::loadImageFromCache()
{
    loadImageFromCache(true);
}

void PWRemoteImageView::loadImageFromCache(bool mayDownload)
{
    // No URL has been set yet, so there is no file to look for.
    if (m_hashedFilename.isEmpty())
        return;
    const QString path =
        dataFilePathInDocuments(QString::fromLatin1(cacheFolder) + QLatin1Char('/') + m_hashedFilename);
    const QImage picture = fileExistsAtPath(path) ? QImage(path) : QImage();
    if (!picture.isNull()) {
        showPicture(picture);
        if (!m_activityIndicatorHidden)
            stopSpinner();
    } else if (mayDownload) {
        // A missing or unreadable cache file is fetched once more; after that download the outcome
        // stands, so the cache and the network never hand the picture back and forth.
        downloadFileFromImageURL(QUrl(m_filename));
    } else {
        setPlaceholder();
    }
    const QString folder = forumUploadFolder();
    // The hash is compared here, as it also names the cache file just read.
    if (!folder.isEmpty() && m_hashedFilename == calculateFilenameHash(QUrl(folder)))
        setPlaceholder();
}

void PWRemoteImageView::showLocalImage()
{
    if (!m_path.isEmpty() && fileExistsAtPath(m_path)) {
        m_imageView->show();
        showPicture(QImage(m_path));
        stopSpinner();
        return;
    }
    setPlaceholder();
}

void PWRemoteImageView::setPlaceholder()
{
    // Without a placeholder name the shown picture stays, or the view stays blank when
    // setRemoteImageURL has just emptied it. The spinner stops either way.
    if (!m_placeholderImage.isEmpty())
        showPicture(UIImage_Helper::imageNamed(m_placeholderImage));
    stopSpinner();
}

void PWRemoteImageView::showPicture(const QImage &picture)
{
    // The corners are cut for the view's present size; a later resize scales this picture without
    // rounding it anew.
    const QImage rounded =
        UIImageRoundedCorner::roundImageForSize(picture, size(), m_roundTop, m_roundBottom, m_radius);
    m_imageView->setImage(rounded);
    m_imageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    placeImageView();
}

void PWRemoteImageView::placeImageView()
{
    // The height is not reduced for the shift: in a view 40 pixels high the image view covers rows
    // 1 to 40, and the last one is clipped.
    const int y = m_moveImageDynamically && m_roundTop ? 1 : 0;
    m_imageView->setGeometry(0, y, width(), height());
}

void PWRemoteImageView::stopSpinner()
{
    // The spinner is missing when it was hidden before it could be created. Once stopped it also
    // disappears, as set at its creation.
    if (m_activityIndicator)
        m_activityIndicator->stopAnimating();
}

// The forum's upload folder with no file name: what a message row asks for when its author has no
// picture; it always ends in the placeholder.
QString PWRemoteImageView::forumUploadFolder()
{
    const QString base = BundleInfo::setting(QStringLiteral("ForumBaseURL"));
    // Without the setting the text is null, and both callers then treat no URL as the folder.
    return base.isEmpty() ? QString() : base + QStringLiteral("/uploads/files/");
}

bool PWRemoteImageView::isForumUploadFolder(const QString &text)
{
    const QString folder = forumUploadFolder();
    // The folder passes through QUrl as well, so that both sides are encoded alike before they are
    // compared.
    return !folder.isEmpty() && text == urlText(QUrl(folder));
}
