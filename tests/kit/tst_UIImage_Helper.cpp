/*
 * Checks picture lookup by name against a throwaway resource directory: finding, caching and
 * failing. init() writes one good PNG and one broken file there and diverts the log into m_log, so
 * a test can prove silence as well as output. cleanup() puts the previous sink back before the
 * environment goes.
 */
#include "kit/UIImage_Helper.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "tests/support/TestEnvironment.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

class tst_UIImage_Helper : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_resources = m_env->useEmptyResources();
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "PNG"));
        QVERIFY(TestEnvironment::writeFile(m_resources + "/Data_en.bundle/Check.png", png));
        QVERIFY(TestEnvironment::writeFile(m_resources + "/Broken.png", "not a picture"));
        m_log.clear();
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
    }
    void cleanup()
    {
        Log::setSink(m_previousSink);
        m_env.reset();
    }

    void loadsFromTheDataBundle()
    {
        const QImage image = UIImage_Helper::imageNamed("Check.png");
        QCOMPARE(image.size(), QSize(4, 3));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    }

    // One decoded picture, shared by every caller, until the file changes or the data is refreshed.
    void decodesOnceUntilTheFileChanges()
    {
        const QImage first = UIImage_Helper::imageNamed("Check.png");
        QCOMPARE(first.size(), QSize(4, 3));
        // Copies of a QImage that share pixel data have the same cache key, so equal keys show
        // that the second call did not decode again.
        QCOMPARE(UIImage_Helper::imageNamed("Check.png").cacheKey(), first.cacheKey());

        QImage bigger(8, 8, QImage::Format_ARGB32);
        bigger.fill(Qt::blue);
        // The new picture differs in both size and colour, so a stale cached copy cannot pass for
        // it.
        QVERIFY(bigger.save(m_resources + "/Data_en.bundle/Check.png", "PNG"));
        const QImage changed = UIImage_Helper::imageNamed("Check.png");
        QCOMPARE(changed.size(), QSize(8, 8));
        QCOMPARE(changed.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(UIImage_Helper::imageNamed("Check.png").cacheKey(), changed.cacheKey());

        // The file is unchanged here, so a new key with equal pixels shows that the notification
        // alone dropped the cached picture.
        NotificationCenter::defaultCenter().postNotification("RefreshData");
        const QImage refreshed = UIImage_Helper::imageNamed("Check.png");
        QVERIFY(refreshed.cacheKey() != changed.cacheKey());
        QCOMPARE(refreshed, changed);
    }

    void nothingToShow_data()
    {
        QTest::addColumn<QString>("name");
        // Check.png exists, but the name is not completed with an extension, so the result is
        // null.
        QTest::newRow("without extension") << "Check";
        QTest::newRow("no picture") << "Broken.png";
        QTest::newRow("nowhere") << "Missing.png";
    }
    void nothingToShow()
    {
        QFETCH(QString, name);
        QVERIFY(UIImage_Helper::imageNamed(name).isNull());
        QVERIFY(m_log.isEmpty());
    }

    void nullOrEmptyNameIsNotLookedUp()
    {
        // With the bundle gone, a real lookup leaves a log line, so an empty log shows that null
        // and empty names return before any lookup.
        QVERIFY(QDir(m_resources + "/Data_en.bundle").removeRecursively());
        QVERIFY(UIImage_Helper::imageNamed(QString()).isNull());
        QVERIFY(UIImage_Helper::imageNamed(QString("")).isNull());
        QVERIFY(m_log.isEmpty());
        // Any real lookup now falls through to the missing bundle and says so.
        QVERIFY(UIImage_Helper::imageNamed("Check.png").isNull());
        QCOMPARE(m_log, QStringList{"NIL FILENAME! Data_en.bundle ((null))"});
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
    QString m_resources;
    QStringList m_log;
    Log::Sink m_previousSink;
};

QTEST_GUILESS_MAIN(tst_UIImage_Helper)
#include "tst_UIImage_Helper.moc"
