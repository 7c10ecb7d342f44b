#pragma once

#include "kit/PWRemoteImageViewDelegate.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpRequestDelegate.h"
#include "platform/ui/kernel/DelegatePointer.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

class ActivityIndicator;
class Button;
class ImageView;

// A picture from a URL. Every downloaded picture is kept in the documents folder's "imagecache",
// named by the upper-case MD5 of the URL text, and shown from there; a failed download shows the
// placeholder picture. A spinner turns while the picture is awaited, a tap on the picture reaches the
// delegate, and the picture's left-hand corners can be rounded to sit in a grouped table.
class PWRemoteImageView : public QWidget, public HttpRequestDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWRemoteImageView)

public:
    explicit PWRemoteImageView(QWidget *parent = nullptr);
    explicit PWRemoteImageView(const QRect &frame, QWidget *parent = nullptr);
    ~PWRemoteImageView() override;

    PWRemoteImageViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(PWRemoteImageViewDelegate *delegate) { m_delegate = delegate; }

    ImageView *imageView() const { return m_imageView; }
    ActivityIndicator *activityIndicator() const { return m_activityIndicator; }
    Button *actionButton() const { return m_actionButton; }
    HttpRequest *httpRequest() const { return m_httpRequest; }

    // With the spinner hidden, no spinner is made or moved and a successful load leaves a turning one
    // turning.
    bool activityIndicatorHidden() const { return m_activityIndicatorHidden; }
    void setActivityIndicatorHidden(bool hidden) { m_activityIndicatorHidden = hidden; }
    // Kept only: the spinner is always grey.
    int activityIndicatorStyle() const { return m_activityIndicatorStyle; }
    void setActivityIndicatorStyle(int style) { m_activityIndicatorStyle = style; }

    bool roundTop() const { return m_roundTop; }
    void setRoundTop(bool round) { m_roundTop = round; }
    bool roundBottom() const { return m_roundBottom; }
    void setRoundBottom(bool round) { m_roundBottom = round; }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { m_radius = radius; }
    // With roundTop, the picture sits one point lower (below a grouped table's top border).
    bool moveImageDynamicallyForRoundedTable() const { return m_moveImageDynamically; }
    void setMoveImageDynamicallyForRoundedTable(bool move) { m_moveImageDynamically = move; }

    QString placeholderImage() const { return m_placeholderImage; }
    void setPlaceholderImage(const QString &name) { m_placeholderImage = name; }

    QString hashedFilename() const { return m_hashedFilename; }
    void setHashedFilename(const QString &name) { m_hashedFilename = name; }
    QString filename() const { return m_filename; }
    void setFilename(const QString &text) { m_filename = text; }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The cache file name of a URL: 32 upper-case hexadecimal digits, "MD5_ERROR" for no text.
    static QString calculateFilenameHash(const QUrl &url);
    static QString dataFilePathInDocuments(const QString &name);
    static void createCacheDirectoryIfMissing();
    static bool fileExistsAtPath(const QString &path);
    // The cache file of a URL in the documents folder's "imagecache".
    static QString cachePathForURL(const QUrl &url);

    void setFrame(const QRect &frame);
    void setupActivityIndicator();
    void setupButton();

    // Shows the URL's picture: from the cache when allowed and present, else downloaded.
    void setRemoteImageURL(const QUrl &url, bool allowCache);
    // Shows a local picture file.
    void setPath(const QString &path);

    void downloadFileFromImageURL(const QUrl &url);
    void loadImageFromCache();
    void showLocalImage();
    void setPlaceholder();

    void requestFinished(HttpRequest *request) override;
    void requestFailed(HttpRequest *request) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buttonPressed();
    void loadImageFromCache(bool mayDownload);
    void showPicture(const QImage &picture);
    void placeImageView();
    void stopSpinner();
    static QString forumUploadFolder();
    static bool isForumUploadFolder(const QString &urlText);
    void dropRequest(HttpRequest *request);

    DelegatePointer<PWRemoteImageViewDelegate> m_delegate;
    ImageView *m_imageView = nullptr;
    bool m_activityIndicatorHidden = false;
    int m_activityIndicatorStyle = 0;
    bool m_roundTop = false;
    bool m_roundBottom = false;
    qreal m_radius = 0;
    bool m_moveImageDynamically = false;
    QString m_placeholderImage;
    QPointer<HttpRequest> m_httpRequest;
    QString m_path;
    ActivityIndicator *m_activityIndicator = nullptr;
    QString m_hashedFilename;
    QString m_filename;
    Button *m_actionButton = nullptr;
    int m_tag = 0;
};
