#include "platform/web/WebEngineLoader.h"
#include "tests/support/WebTestSupport.h"

#include <QFile>
#include <QWidget>
#include <QtTest>

namespace {
// Whether the web engine's library is mapped into this process.
bool engineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}
} // namespace

class tst_WebEngineLoader : public QObject
{
    Q_OBJECT

private slots:
    // Programs do not link the engine: it comes with its module, once the first paint is done.
    void engineLoadsAfterTheFirstPaint()
    {
        QVERIFY(!engineMapped());
        QWidget root;
        root.resize(320, 480);
        WebEngineLoader::loadAfterFirstPaint(&root);
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QVERIFY(!engineMapped());

        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        QTRY_VERIFY(engineMapped());
    }
};

SLB_WEB_TEST_MAIN(tst_WebEngineLoader)
#include "tst_WebEngineLoader.moc"
