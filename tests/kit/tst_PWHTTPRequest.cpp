/*
 * Checks that each way of making a PWHTTPRequest gives an unstarted GET request with an identifier
 * of its own, and that text which is no valid URL leaves it with an empty one. Every test and data
 * row gets a fresh TestEnvironment.
 */
#include "kit/PWHTTPRequest.h"
#include "kit/PWHTTPRequestStack.h"
#include "tests/support/TestEnvironment.h"

#include <QSet>
#include <QtTest>

#include <memory>

class tst_PWHTTPRequest : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup() { m_env.reset(); }

    void everyWayOfMakingOneGivesItAnId()
    {
        const QUrl url("http://stoneholm.example/servers.json");
        std::vector<std::unique_ptr<PWHTTPRequest>> made;
        made.emplace_back(new PWHTTPRequest);
        made.emplace_back(new PWHTTPRequest(url));
        made.emplace_back(new PWHTTPRequest(url.toString()));
        // The factory functions return plain pointers that the caller has to delete, so they go
        // into unique_ptr like the others.
        made.emplace_back(PWHTTPRequest::newWithURL(url));
        made.emplace_back(PWHTTPRequest::newWithString(url.toString()));
        QSet<QString> ids;
        // The usual 8-4-4-4-12 form of a UUID, but only with capital letters and without braces.
        const QRegularExpression canonical("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
        for (const auto &request : made) {
            QVERIFY2(canonical.match(request->requestIdentification()).hasMatch(),
                     qPrintable(request->requestIdentification()));
            ids.insert(request->requestIdentification());
            QCOMPARE(request->requestMethod(), QString("GET"));
            QVERIFY(!request->hasStarted());
        }
        // A set drops duplicates, so equal sizes mean that all five identifiers differ.
        QCOMPARE(ids.size(), int(made.size()));
        QCOMPARE(made.at(2)->url(), url);
    }

    void textThatIsNoURLGivesNoURL_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("blank in the host") << "http://bad host/list.json";
        QTest::newRow("empty") << "";
    }
    void textThatIsNoURLGivesNoURL()
    {
        QFETCH(QString, text);
        PWHTTPRequest request(text);
        QVERIFY(request.url().isEmpty());
        // With no URL to derive a name from, the cache path ends in this fixed one for both rows.
        QVERIFY(PWHTTPRequestStack::sharedPWHTTPRequestStack()
                    .getCachePathforURL(request.url())
                    .endsWith("/HttpCache/MD5_ERROR"));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_GUILESS_MAIN(tst_PWHTTPRequest)
#include "tst_PWHTTPRequest.moc"
