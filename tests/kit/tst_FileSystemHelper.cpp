/*
 * Tests the lookup of data files in the resources and in the language bundle, and the saving,
 * copying and deleting of files in the documents folder. init() builds a new folder tree for each
 * test and diverts the log into m_log; cleanup() undoes both. A lookup tries the resources first
 * and then the bundle of the current edition, which the tests select by overriding the bundle
 * identifier. The expected paths are written relative to m_resources.
 */
#include "kit/Edition.h"
#include "kit/FileSystemHelper.h"
#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// Fixture: resources with an English and a German data bundle, and one file outside the resources.
//   resources/both.png  resources/top.txt  resources/sub/inner.txt
//   resources/Data_en.bundle/{base.dat, both.png, only.png}
//   resources/Data_de.bundle/{base.dat, german.dat}
//   <root>/secret.txt
class tst_FileSystemHelper : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Needs the environment from the line above; the other tests build their expected paths
        // from this folder.
        m_resources = m_env->useEmptyResources();
        // Each file holds its own relative path as content. both.png lies in the resources and in
        // the English bundle, and base.dat in both bundles, so the path found shows which place
        // was searched first.
        for (const char *file :
             {"both.png", "top.txt", "sub/inner.txt", "Data_en.bundle/base.dat", "Data_en.bundle/both.png",
              "Data_en.bundle/only.png", "Data_de.bundle/base.dat", "Data_de.bundle/german.dat"})
            QVERIFY(TestEnvironment::writeFile(m_resources + '/' + QString::fromUtf8(file), file));
        // Target of the lookup rows that climb out with "..": the file exists, so a null result
        // there means the name was refused and not just missing.
        QVERIFY(TestEnvironment::writeFile(m_env->root() + "/secret.txt", "secret"));
        // QtTest runs all tests on one object, so lines from the test before would still be here.
        m_log.clear();
        // The sink captures this object, so it must not stay installed longer than the object
        // lives; cleanup() puts the previous one back.
        m_previousSink = Log::setSink([this](const QString &line) { m_log << line; });
    }
    void cleanup()
    {
        Log::setSink(m_previousSink);
        m_env.reset();
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        // Path relative to the resources; a null text means that the lookup must find nothing.
        QTest::addColumn<QString>("found");

        const QString en = "com.pellworks.lorebook";
        const QString de = germanEdition();
        QTest::newRow("resources win over the bundle") << en << "both"
                                                       << "png"
                                                       << "both.png";
        // With a null type the name is taken whole, extension included.
        QTest::newRow("whole name, resources win") << en << "both.png" << QString() << "both.png";
        QTest::newRow("only in the bundle") << en << "base"
                                            << "dat"
                                            << "Data_en.bundle/base.dat";
        QTest::newRow("whole name in the bundle")
            << en << "only.png" << QString() << "Data_en.bundle/only.png";
        QTest::newRow("only in the resources") << en << "top"
                                               << "txt"
                                               << "top.txt";
        // The bundle folder is itself an entry of the resources, so it is found there like a file.
        QTest::newRow("bundle itself") << en << "Data_en.bundle" << QString() << "Data_en.bundle";
        QTest::newRow("German bundle in German edition") << de << "base"
                                                         << "dat"
                                                         << "Data_de.bundle/base.dat";
        QTest::newRow("German-only file") << de << "german"
                                          << "dat"
                                          << "Data_de.bundle/german.dat";
        // german.dat exists, but in the other language's bundle, and the lookup does not go on to
        // that one.
        QTest::newRow("German-only file, English edition") << en << "german"
                                                           << "dat" << QString();
        QTest::newRow("nowhere") << en << "nothing"
                                 << "dat" << QString();
        // only.png exists, yet no extension is guessed for a bare name.
        QTest::newRow("name without its extension") << en << "only" << QString() << QString();
        QTest::newRow("null name") << en << QString() << QString() << QString();
        QTest::newRow("empty name") << en << QString("") << "dat" << QString();
        QTest::newRow("parent folder") << en << "../secret"
                                       << "txt" << QString();
        QTest::newRow("parent folder, whole name") << en << "../secret.txt" << QString() << QString();
        QTest::newRow("bundle parent") << en << "../../secret.txt" << QString() << QString();
        QTest::newRow("dot-dot") << en << ".." << QString() << QString();
        // sub/inner.txt exists inside the resources and is still not found: a name must be a
        // direct entry, without a folder part. The next row shows the same for a path into the
        // bundle.
        QTest::newRow("subfolder of the resources") << en << "sub/inner"
                                                    << "txt" << QString();
        QTest::newRow("into the bundle by path") << en << "Data_en.bundle/base"
                                                 << "dat" << QString();
        QTest::newRow("absolute path") << en << "/etc/passwd" << QString() << QString();
    }
    void lookup()
    {
        QFETCH(QString, edition);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, found);
        BundleInfo::setOverride("CFBundleIdentifier", edition);
        const QString path = FileSystemHelper::dataFilePathInBundleForName(name, type);
        // The null check is separate because comparing with an empty text would also accept an
        // empty path that is not null.
        if (found.isNull())
            QVERIFY2(path.isNull(), qPrintable(path));
        else
            QCOMPARE(path, m_resources + '/' + found);
        // A plain miss stays silent as long as the bundle exists; the missing bundle is what gets
        // logged.
        QVERIFY(m_log.isEmpty());
    }

    void missingBundleLogsItsNameOnEveryFallThrough()
    {
        QVERIFY(QDir(m_resources + "/Data_en.bundle").removeRecursively());
        QVERIFY(FileSystemHelper::dataFilePathInBundleForName("base", "dat").isNull());
        // The line names the bundle that could not be opened, not base.dat, the file asked for.
        // The German bundle still has a base.dat, but it is not used as a substitute.
        QCOMPARE(m_log, QStringList{"NIL FILENAME! Data_en.bundle ((null))"});

        // A file of the resources is found without reaching the bundle.
        QCOMPARE(FileSystemHelper::dataFilePathInBundleForName("top.txt"), m_resources + "/top.txt");
        // Still the one line from the first lookup, since top.txt was found before the bundle was
        // needed.
        QCOMPARE(m_log.size(), 1);

        // A request for a bundle by name logs that name once when it is absent, so these two calls
        // add one line each: first Data_en.bundle, then Other.bundle.
        QVERIFY(FileSystemHelper::dataFilePathInBundleForName("Data_en.bundle").isNull());
        QVERIFY(FileSystemHelper::dataFilePathInBundleForName("Other.bundle").isNull());
        QCOMPARE(m_log, (QStringList{"NIL FILENAME! Data_en.bundle ((null))",
                                     "NIL FILENAME! Data_en.bundle ((null))",
                                     "NIL FILENAME! Other.bundle ((null))"}));
    }

    void bundleName()
    {
        QCOMPARE(FileSystemHelper::getBundleName(), QStringLiteral("Data_en.bundle"));
        // The second answer must follow the new identifier, so the name may not be remembered from
        // the first call.
        BundleInfo::setOverride("CFBundleIdentifier", germanEdition());
        QCOMPARE(FileSystemHelper::getBundleName(), QStringLiteral("Data_de.bundle"));
    }

    void guidIsNewLowerCaseCanonical()
    {
        // The pattern is case-sensitive, so upper-case hex digits fail. Its groups add up to 32
        // digits and 4 hyphens, the 36 characters that saveUnderGuidNames() expects of a name.
        const QRegularExpression canonical("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$");
        const QString first = FileSystemHelper::guid();
        const QString second = FileSystemHelper::guid();
        QVERIFY2(canonical.match(first).hasMatch(), qPrintable(first));
        QVERIFY2(canonical.match(second).hasMatch(), qPrintable(second));
        QVERIFY(first != second);
    }

    void documentsPaths()
    {
        // An empty name yields the folder itself, without a slash at the end.
        QCOMPARE(FileSystemHelper::dataFilePathInDocuments(""), m_env->documents());
        QCOMPARE(FileSystemHelper::dataFilePathInDocuments("Fav.plist"), m_env->documents() + "/Fav.plist");
        // The temporary variant leads to the same place as the normal one.
        QCOMPARE(FileSystemHelper::dataFilePathInTemporaryDocuments("Fav.plist"),
                 m_env->documents() + "/Fav.plist");
        // Asking for a path must not create the file.
        QVERIFY(!QFile::exists(m_env->documents() + "/Fav.plist"));
    }

    void existsDeleteAndFolders()
    {
        QVERIFY(!FileSystemHelper::fileExistsAtPath(QString()));
        // Folders count as existing files too.
        QVERIFY(FileSystemHelper::fileExistsAtPath(m_resources + "/sub"));
        QVERIFY(FileSystemHelper::fileExistsAtPath(m_resources + "/top.txt"));

        const QString deep = FileSystemHelper::dataFilePathInDocuments("a/b/c");
        // Creates the missing parents a and a/b along with the last folder.
        FileSystemHelper::createDirectoryAtPath(deep);
        QVERIFY(QFileInfo(deep).isDir());
        QVERIFY(FileSystemHelper::saveData("x", deep + "/file"));
        // Removes the folder with everything below it, including the file just written. The second
        // call returns false because nothing is left to delete.
        QVERIFY(FileSystemHelper::deleteFile(FileSystemHelper::dataFilePathInDocuments("a")));
        QVERIFY(!FileSystemHelper::fileExistsAtPath(FileSystemHelper::dataFilePathInDocuments("a")));
        QVERIFY(!FileSystemHelper::deleteFile(FileSystemHelper::dataFilePathInDocuments("a")));
    }

    void saveDataReplacesWholeFile()
    {
        const QString path = FileSystemHelper::dataFilePathInDocuments("reply.txt");
        // The longer text comes first so that leftovers would show: without truncation the file
        // would read "shortger first text".
        QVERIFY(FileSystemHelper::saveData("a longer first text", path));
        QVERIFY(FileSystemHelper::saveData("short", path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("short"));
        // Saving to a given path does not create the folder for it; the call reports false
        // instead.
        QVERIFY(!FileSystemHelper::saveData("x", m_env->documents() + "/missing-folder/file"));
    }

    void saveUnderGuidNames()
    {
        // With the documents folder gone, saving under a new name has to create it first.
        QVERIFY(QDir(m_env->documents()).removeRecursively());
        // The result is a bare file name, which has to go through dataFilePathInDocuments() before
        // the file can be opened.
        const QString dataName = FileSystemHelper::saveData(QByteArray("bytes"));
        QCOMPARE(dataName.size(), 36);
        QFile file(FileSystemHelper::dataFilePathInDocuments(dataName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("bytes"));

        const QVariantMap dictionary{{"Server", QVariantMap{{"id", "7"}, {"rating", 4}}}};
        const QString plistName = FileSystemHelper::saveDictionary(dictionary);
        QCOMPARE(plistName.size(), 36);
        QVERIFY(plistName != dataName);
        const QString plistPath = FileSystemHelper::dataFilePathInDocuments(plistName);
        QVERIFY(FileSystemHelper::fileExistsAtPath(plistPath));
        QFile plistFile(plistPath);
        QVERIFY(plistFile.open(QIODevice::ReadOnly));
        // The dictionary is stored as an XML property list, not in the binary form.
        QVERIFY(plistFile.readAll().startsWith("<?xml"));
        QCOMPARE(PropertyList::readFile(plistPath).toMap(), dictionary);

        QVERIFY(FileSystemHelper::saveDataWithFilename("named", "named.txt"));
        QVERIFY(QFile::exists(m_env->documents() + "/named.txt"));
    }

    void copyFileOrFolder()
    {
        const QString target = FileSystemHelper::dataFilePathInDocuments("copy.bundle");
        QVERIFY(FileSystemHelper::copyFileFromPath(m_resources + "/Data_en.bundle", target));
        QVERIFY(QFile::exists(target + "/base.dat"));
        QVERIFY(QFile::exists(target + "/only.png"));
        // The target exists by now as a folder, and a copy does not replace or fill an existing
        // path. The next line works because it names a new file inside that folder.
        QVERIFY(!FileSystemHelper::copyFileFromPath(m_resources + "/top.txt", target));
        QVERIFY(FileSystemHelper::copyFileFromPath(m_resources + "/top.txt", target + "/top.txt"));
        QVERIFY(!FileSystemHelper::copyFileFromPath(m_resources + "/absent", target + "/absent"));
    }

    void downloadDirectoryStartsEmpty()
    {
        const QString first = FileSystemHelper::createDownloadDirectory();
        QCOMPARE(first, m_env->documents() + "/tmp");
        // Leaves a file behind so that the second call has something to clear. That call must
        // return the same path with the folder present but empty.
        QVERIFY(FileSystemHelper::saveData("old", first + "/old.bin"));
        QCOMPARE(FileSystemHelper::createDownloadDirectory(), first);
        QVERIFY(QFileInfo(first).isDir());
        QVERIFY(QDir(first).isEmpty());
    }

private:
    // value(0) gives a null text for an empty list, where at(0) would be out of range.
    static QString germanEdition() { return Edition::germanBundleIdentifiers().value(0); }

    std::unique_ptr<TestEnvironment> m_env;
    QString m_resources;
    QStringList m_log;
    // The sink that was active before init(), kept so that cleanup() can restore it.
    Log::Sink m_previousSink;
};

QTEST_GUILESS_MAIN(tst_FileSystemHelper)
#include "tst_FileSystemHelper.moc"
