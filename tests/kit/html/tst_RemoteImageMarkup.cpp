/*
 * Checks that images with an http or https address get an empty src and a new id, while the rest
 * of the markup comes back unchanged, even where it is malformed. The ids come from a callable
 * that the test passes in, which lets the expected strings name them. One table covers the markup
 * and the listed pictures; a separate test covers the sources and the find and replace texts.
 */
#include "kit/html/RemoteImageMarkup.h"
#include "platform/foundation/Paths.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

class tst_RemoteImageMarkup : public QObject
{
    Q_OBJECT

private slots:
    void rewrite_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // "id=address" of each picture, in document order.
        QTest::addColumn<QStringList>("pictures");

        const QString a = "http://pics.example/a.png";
        const QString resources = QUrl::fromLocalFile(Paths::resourcesDirectory() + "/Heart.png").toString();
        // The id goes directly behind src, ahead of the attributes that follow.
        QTest::newRow("double quotes")
            << "<p>Ore</p><img src=\"" + a + "\" alt=\"ore\">"
            << "<p>Ore</p><img src=\"\" id=\"id1\" alt=\"ore\">" << QStringList{"id1=" + a};
        // src keeps its own kind of quotes; the added id has double ones.
        QTest::newRow("single quotes")
            << "<img src='https://pics.example/b.png'/>"
            << "<img src='' id=\"id1\"/>" << QStringList{"id1=https://pics.example/b.png"};
        QTest::newRow("unquoted") << "<img src=" + a + ">"
                                  << "<img src=\"\" id=\"id1\">" << QStringList{"id1=" + a};
        // Only the src of an image is touched, not the same address in a link or in text. Each
        // image gets its own id, even for a repeated address.
        QTest::newRow("one address twice, in a link and in text")
            << "<a href=\"" + a + "\">" + a + "</a><img src=\"" + a + "\"><IMG SRC=\"" + a + "\">"
            << "<a href=\"" + a + "\">" + a + "</a><img src=\"\" id=\"id1\"><IMG SRC=\"\" id=\"id2\">"
            << QStringList{"id1=" + a, "id2=" + a};
        QTest::newRow("apostrophes stay")
            << "<p>Brin's pick</p><img alt=\"it's\" src='" + a + "' title='Brin\"s'>"
            << "<p>Brin's pick</p><img alt=\"it's\" src='' id=\"id1\" title='Brin\"s'>"
            << QStringList{"id1=" + a};
        // The listed address is decoded: &amp; becomes &.
        QTest::newRow("entity in the address")
            << "<img src=\"http://pics.example/p?x=1&amp;y=2\">"
            << "<img src=\"\" id=\"id1\">" << QStringList{"id1=http://pics.example/p?x=1&y=2"};
        QTest::newRow("remote folder named like the app")
            << "<img src=\"http://pics.example/Stoneholm.app/c.png\">"
            << "<img src=\"\" id=\"id1\">" << QStringList{"id1=http://pics.example/Stoneholm.app/c.png"};
        QTest::newRow("repaired markup")
            << "<div><p>Open <b>tags<img src=\"" + a + "\"><table><td>x"
            << "<div><p>Open <b>tags<img src=\"\" id=\"id1\"><table><td>x" << QStringList{"id1=" + a};
        // An image that already has an id, before or after src, is left alone and not listed.
        QTest::newRow("img with an id of its own")
            << "<img id=\"ore\" src=\"" + a + "\"><img src=\"" + a + "\" ID=ore2>"
            << "<img id=\"ore\" src=\"" + a + "\"><img src=\"" + a + "\" ID=ore2>" << QStringList();
        // Each address serves as input and expected output at once, next to an image without src
        // and a remote address in plain text.
        for (const QString &src :
             {QString("Heart.png"), resources, QString("file:///etc/hostname"),
              QString("data:image/png;base64,iVBORw0KGgo="), QString("ftp://pics.example/a.png"),
              QString("slb-custom:a.png"), QString("//pics.example/a.png"), QString()}) {
            const QString html = "<img src=\"" + src + "\"><img><p>" + a + "</p>";
            QTest::newRow(qPrintable("left alone: " + (src.isEmpty() ? QString("empty") : src)))
                << html << html << QStringList();
        }
        QTest::newRow("empty markup") << QString() << QString() << QStringList();
    }
    void rewrite()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QFETCH(QStringList, pictures);
        // Starts from zero for each row, so the first picture gets id1 and the second id2.
        int next = 0;
        const RemoteImageMarkup result =
            RemoteImageMarkup::rewrite(html, [&] { return QStringLiteral("id%1").arg(++next); });
        QCOMPARE(result.markup(), expected);
        QStringList found;
        for (const RemoteImageMarkup::Picture &picture : result.pictures())
            found.append(picture.id + "=" + picture.url.toString());
        QCOMPARE(found, pictures);
    }

    // sources() also lists local images and those without src, trimmed of spaces, whereas
    // pictures() holds only the remote one. Its find text keeps the quotes and spaces of the
    // markup, so it matches the original spot exactly.
    void sourcesListEveryImageInOrder()
    {
        const RemoteImageMarkup result = RemoteImageMarkup::rewrite(
            "<img src=\"Heart.png\"><p><img></p><img src=' http://pics.example/a.png '>", [] { return "x"; });
        QCOMPARE(result.sources(), QStringList({"Heart.png", QString(), "http://pics.example/a.png"}));
        QCOMPARE(result.pictures().first().find, QString("' http://pics.example/a.png '"));
        QCOMPARE(result.pictures().first().replace, QString("'' id=\"x\""));
    }

private:
    TestEnvironment m_env;
};

QTEST_GUILESS_MAIN(tst_RemoteImageMarkup)
#include "tst_RemoteImageMarkup.moc"
