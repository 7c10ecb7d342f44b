/*
 * Unpacks small archives, built on the spot, into temporary folders and compares what then lies on
 * disk with what should be there. ZipFixture writes the archive, ZipArchive unpacks it and
 * FolderSnapshot reads the result back, so stray and missing files show up as well as wrong
 * contents. Two kinds of failure are told apart: a bad name must stop the job before the first
 * write, while bad data stops it at its own entry and leaves earlier entries in place.
 */
#include "platform/zip/ZipArchive.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipFixture.h"

#include <QTemporaryDir>
#include <QtTest>

class tst_ZipArchive : public QObject
{
    Q_OBJECT

private slots:
    void unpacksEveryEntryAndReplacesFiles_data()
    {
        QTest::addColumn<bool>("compressed");
        QTest::newRow("stored") << false;
        QTest::newRow("deflated") << true;
    }

    void unpacksEveryEntryAndReplacesFiles()
    {
        QFETCH(bool, compressed);
        QTemporaryDir dir;
        const QString target = dir.path() + "/out";
        TestEnvironment::writeFile(target + "/Crafting.plist", "old copy");
        TestEnvironment::writeFile(target + "/keep.txt", "untouched");
        const QString archive = dir.path() + "/patch.zip";
        // The folder deep has no entry of its own, so it has to be made from the path of 57.png,
        // whose back-slashes count as separators.
        QVERIFY(ZipFixture::write(archive,
                                  {{"Crafting.plist", "new copy"},
                                   {"pictures/", {}},
                                   {"pictures\\deep\\57.png", "png bytes"},
                                   {"empty.txt", {}},
                                   {"Grüße.txt", "utf-8 name"}},
                                  compressed));

        // Afterwards the target holds seven things: the files Crafting.plist, keep.txt, 57.png,
        // empty.txt and Grüße.txt, plus the folders pictures and pictures/deep, which the snapshot
        // counts too.
        QVERIFY(ZipArchive::unzipFileAtPath(archive, target));
        QCOMPARE(FolderSnapshot::read(target + "/Crafting.plist"), QByteArray("new copy"));
        QCOMPARE(FolderSnapshot::read(target + "/keep.txt"), QByteArray("untouched"));
        QCOMPARE(FolderSnapshot::read(target + "/pictures/deep/57.png"), QByteArray("png bytes"));
        QCOMPARE(FolderSnapshot::read(target + "/empty.txt"), QByteArray());
        QCOMPARE(FolderSnapshot::read(target + QString::fromUtf8("/Grüße.txt")), QByteArray("utf-8 name"));
        // Nothing of the temporary files stays behind.
        QCOMPARE(FolderSnapshot::of(target).size(), 7);
    }

    void unreadableArchivesFail_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray() << true;
        QTest::newRow("not a zip") << QByteArray("plain text, no archive") << true;

        QTemporaryDir dir;
        ZipFixture::write(dir.path() + "/none.zip", {});
        QTest::newRow("no entries") << FolderSnapshot::read(dir.path() + "/none.zip") << true;
        // Stored uncompressed, a.txt alone takes 4000 bytes. Keeping 2000 cuts through its data
        // and loses b.txt and the central directory that a zip keeps at its end.
        ZipFixture::write(dir.path() + "/whole.zip", {{"a.txt", QByteArray(4000, 'a')}, {"b.txt", "bbb"}});
        QTest::newRow("truncated") << FolderSnapshot::read(dir.path() + "/whole.zip").left(2000) << true;
    }

    void unreadableArchivesFail()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString archive = dir.path() + "/patch.zip";
        if (exists)
            QVERIFY(TestEnvironment::writeFile(archive, bytes));
        QVERIFY(!ZipArchive::unzipFileAtPath(archive, dir.path() + "/out"));
        QVERIFY(FolderSnapshot::of(dir.path() + "/out").isEmpty());
    }

    void hostileNamesFailBeforeAnythingIsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("absolute") << "/tmp/evil.txt";
        QTest::newRow("absolute back-slash") << "\\evil.txt";
        QTest::newRow("drive prefix") << "C:evil.txt";
        QTest::newRow("drive path") << "c:\\windows\\evil.txt";
        QTest::newRow("dot-dot") << "../evil.txt";
        QTest::newRow("dot-dot inside") << "pictures/../../evil.txt";
        QTest::newRow("dot-dot back-slash") << "pictures\\..\\..\\evil.txt";
        QTest::newRow("refused file") << "Fav.plist";
        QTest::newRow("refused folder") << "HttpCache/0A.txt";
        QTest::newRow("refused file behind a dot") << "./Fav.plist";
        QTest::newRow("refused folder behind dots") << ".\\./HttpCache/0A.txt";
    }

    void hostileNamesFailBeforeAnythingIsWritten()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        // The target lies two folders deep, so that ../evil.txt and pictures/../../evil.txt would
        // both land in out, still inside the folder the snapshots cover.
        const QString target = dir.path() + "/out/inner";
        TestEnvironment::writeFile(target + "/Crafting.plist", "old copy");
        const auto before = FolderSnapshot::of(dir.path());
        const QString archive = dir.path() + "/patch.zip";
        // The good Crafting.plist comes first on purpose: if names were checked only while
        // unpacking, the old copy would already be replaced when the bad entry is reached.
        QVERIFY(
            ZipFixture::write(archive, {{"Crafting.plist", "new copy"}, {name, "evil"}, {"after.txt", "x"}}));
        QVERIFY(!before.contains("patch.zip"));

        // The predicate compares plain text, so ./Fav.plist and the back-slash form of HttpCache
        // are refused only if it is handed a cleaned path, without dots and with forward slashes.
        const auto refuses = [](const QString &path) {
            return path == QLatin1String("Fav.plist") || path.startsWith(QLatin1String("HttpCache/"));
        };
        QVERIFY(!ZipArchive::unzipFileAtPath(archive, target, refuses));
        auto after = FolderSnapshot::of(dir.path());
        after.remove("patch.zip");
        QCOMPARE(after, before);
    }

    void badChecksumKeepsTheOldCopy()
    {
        QTemporaryDir dir;
        const QString target = dir.path() + "/out";
        TestEnvironment::writeFile(target + "/Captions.plist", "old copy");
        const QString archive = dir.path() + "/patch.zip";
        QVERIFY(ZipFixture::write(archive,
                                  {{"first.txt", "fine"}, {"Captions.plist", "new copy of the captions"}}));
        QByteArray bytes = FolderSnapshot::read(archive);
        // The text can be found because this archive is stored uncompressed. Changing one letter
        // keeps every length and offset intact, so only the checksum of Captions.plist no longer
        // fits.
        const qsizetype at = bytes.indexOf("new copy of the captions");
        QVERIFY(at > 0);
        bytes[at] = 'N';
        QVERIFY(TestEnvironment::writeFile(archive, bytes));

        QVERIFY(!ZipArchive::unzipFileAtPath(archive, target));
        QCOMPARE(FolderSnapshot::read(target + "/Captions.plist"), QByteArray("old copy"));
        // Entries before the failing one stay, as the setup expects.
        QCOMPARE(FolderSnapshot::read(target + "/first.txt"), QByteArray("fine"));
        // Just the two files: a partly written new copy must not be left beside them.
        QCOMPARE(FolderSnapshot::of(target).size(), 2);
    }

    void aFolderInTheWayFailsTheEntry()
    {
        QTemporaryDir dir;
        const QString target = dir.path() + "/out";
        // A folder already holds the name the entry needs for a file. It must survive, and the
        // call must report failure.
        QDir().mkpath(target + "/Graphic.plist");
        const QString archive = dir.path() + "/patch.zip";
        QVERIFY(ZipFixture::write(archive, {{"Graphic.plist", "a file"}}));
        QVERIFY(!ZipArchive::unzipFileAtPath(archive, target));
        QVERIFY(QFileInfo(target + "/Graphic.plist").isDir());
    }
};

QTEST_MAIN(tst_ZipArchive)
#include "tst_ZipArchive.moc"
