/*
 * Checks the answers of three process-wide managers, which look up pictures, captions and
 * definitions by graphic name in property lists in the documents folder. Because the managers
 * outlive each test, a test creates a TestEnvironment, writes its files and calls refresh() before
 * its lookups, otherwise it could get answers loaded from an earlier folder. The two tests about
 * reloading depart from this order on purpose and write files after a lookup. The remaining tests
 * cover conversions, fallbacks and names that lead outside the folder.
 */
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "reference/earlier/CaptionManager.h"
#include "reference/earlier/DefinitionManager.h"
#include "reference/earlier/GraphicManager.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestPictures.h"

#include <QtTest>

namespace {

GraphicManager &graphics()
{
    return GraphicManager::sharedGraphicManager();
}
CaptionManager &captions()
{
    return CaptionManager::sharedCaptionManager();
}
DefinitionManager &definitions()
{
    return DefinitionManager::sharedDefinitionManager();
}

void writePlist(const TestEnvironment &environment, const QString &name, const QVariant &content)
{
    QVERIFY(PropertyList::writeFile(content, environment.documents() + "/" + name));
}

// The managers live for the whole process: each test starts them on its own documents folder.
void refresh()
{
    // The lookups follow in the next statement, so the tests rely on the managers having handled
    // the notification by the time this call returns.
    NotificationCenter::defaultCenter().postNotification(QStringLiteral("RefreshData"));
}

void writePicture(const TestEnvironment &environment, const QString &name)
{
    QVERIFY(TestEnvironment::writeFile(environment.documents() + "/" + name, TestPictures::png(Qt::red)));
}

// Each key holds a different kind of value: whole and real numbers, texts with and without a
// leading number, a boolean, a list, and values beyond the range of int. The data rows of
// graphicAnswers pick them by key.
const QVariantMap graphicFile{{"lamp", 57},           {"bark", "bark.png"}, {"birch", "birch"},
                              {"mixed", "12abc"},     {"word", "abc"},      {"signed", " -4x"},
                              {"real", 3.9},          {"flag", true},       {"listed", QVariantList{1}},
                              {"nopicture", "none"},  {"huge", 1e30},       {"below", -1e30},
                              {"long", "99999999999"}};

} // namespace

class tst_PatchDataManagers : public QObject
{
    Q_OBJECT

private slots:
    // The pictures column lists the files that exist for the row. The file name made from the
    // entry is used if that picture exists, otherwise the answer is the graphic name with .png
    // added.
    void graphicAnswers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<int>("imageId");
        QTest::addColumn<QString>("fileName");

        QTest::newRow("number with its picture") << "lamp" << QStringList{"57.png"} << 57 << "57.png";
        // The entry is still 57, but 57.png is absent, so the name falls back to lamp.png while
        // the number stays 57.
        QTest::newRow("number without its picture") << "lamp" << QStringList{"lamp.png"} << 57 << "lamp.png";
        // The ending is not added twice: the entry bark.png stays bark.png, while birch in the
        // next row becomes birch.png.
        QTest::newRow("stem ending in .png") << "bark" << QStringList{"bark.png"} << 0 << "bark.png";
        QTest::newRow("plain stem") << "birch" << QStringList{"birch.png"} << 0 << "birch.png";
        // The number and the file name are derived separately. The number reads the leading
        // digits, 12, but the file name keeps the whole text, 12abc.png.
        QTest::newRow("text starting with a number")
            << "mixed" << QStringList{"12abc.png"} << 12 << "12abc.png";
        QTest::newRow("text without a number") << "word" << QStringList{} << 0 << "word.png";
        // The leading space is skipped and reading stops at the x, so " -4x" gives -4. No picture
        // exists for it, hence the fallback name.
        QTest::newRow("signed text") << "signed" << QStringList{} << -4 << "signed.png";
        // The fraction is cut off and not rounded: 3.9 gives 3 and therefore 3.png.
        QTest::newRow("real number") << "real" << QStringList{"3.png"} << 3 << "3.png";
        // Numbers beyond int stop at its limits. The same holds below for the negative value and
        // for a text with too many digits.
        QTest::newRow("number past the range")
            << "huge" << QStringList{} << std::numeric_limits<int>::max() << "huge.png";
        QTest::newRow("number below the range")
            << "below" << QStringList{} << std::numeric_limits<int>::min() << "below.png";
        QTest::newRow("text past the range")
            << "long" << QStringList{} << std::numeric_limits<int>::max() << "long.png";
        QTest::newRow("boolean") << "flag" << QStringList{"1.png"} << 1 << "1.png";
        // The list yields the number 0, yet 0.png is not taken although it exists. The zero here
        // means no usable entry and must not turn into a file name.
        QTest::newRow("entry of another type") << "listed" << QStringList{"0.png"} << 0 << "listed.png";
        QTest::newRow("stem without picture") << "nopicture" << QStringList{} << 0 << "nopicture.png";
        // A graphic without an entry can still have a picture: ghost.png is found through the
        // fallback name.
        QTest::newRow("missing entry") << "ghost" << QStringList{"ghost.png"} << 0 << "ghost.png";
    }

    void graphicAnswers()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, pictures);
        QFETCH(int, imageId);
        QFETCH(QString, fileName);
        TestEnvironment environment;
        writePlist(environment, "Graphic.plist", graphicFile);
        for (const QString &picture : pictures)
            writePicture(environment, picture);
        // The refresh comes after the files are written, so that the managers drop what the
        // previous row left and see both the list and the pictures.
        refresh();

        QStringList lines;
        // The sink covers just the two calls below, because the log is compared as a complete
        // list. The imageForName call stays outside it.
        const Log::Sink previous = Log::setSink([&](const QString &line) { lines << line; });
        QCOMPARE(graphics().imageIDForName(name), imageId);
        QCOMPARE(graphics().imageFilenameForName(name), fileName);
        Log::setSink(previous);
        QCOMPARE(lines, QStringList({"Start " + name, "Returned image " + fileName}));
        // The picture is null exactly when the answered file is not among those written. For the
        // list entry, 0.png exists but the answer is listed.png, so null is expected.
        QCOMPARE(graphics().imageForName(name).isNull(), !pictures.contains(fileName));
    }

    // "Graphic.plist" names pictures inside the documents folder; a name that leads outside gives the
    // answers for a missing entry and no picture.
    void picturesOutsideTheDocumentsAreNotRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("entry to the parent folder") << "escape"
                                                    << "escape.png";
        QTest::newRow("entry through a folder") << "through"
                                                << "through.png";
        QTest::newRow("absolute entry") << "rooted"
                                        << "rooted.png";
        QTest::newRow("graphic name to the parent folder") << "../secret"
                                                           << "../secret.png";
    }
    void picturesOutsideTheDocumentsAreNotRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        TestEnvironment environment;
        // The path has no ending, as an entry may be a plain stem. The picture written below adds
        // .png to it.
        const QString outside = QDir(environment.documents() + "/..").absolutePath() + "/secret";
        writePlist(
            environment, "Graphic.plist",
            QVariantMap{{"escape", "../secret"}, {"through", "sub/../../secret"}, {"rooted", outside}});
        // A real picture is placed outside, so a null image shows that it was refused and not
        // merely absent.
        QVERIFY(TestEnvironment::writeFile(outside + ".png", TestPictures::png(Qt::red)));
        // The folder has to exist, or sub/../../secret could fail to resolve for that reason alone
        // and the row would prove nothing.
        QVERIFY(QDir().mkpath(environment.documents() + "/sub"));
        refresh();
        QCOMPARE(graphics().imageFilenameForName(name), fileName);
        QVERIFY(graphics().imageForName(name).isNull());
    }

    void captionAndDefinitionAnswers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("info");
        // An empty and a null QString compare as equal, so this column records separately which of
        // the two is expected for the name and the link.
        QTest::addColumn<bool>("nullName");

        QTest::newRow("defined twice: the first wins") << "lamp"
                                                       << "<b>Bright</b> lamp"
                                                       << "Glow Lamp"
                                                       << "http://wiki.example/Glow_Lamp" << false;
        QTest::newRow("no link") << "rod"
                                 << ""
                                 << "Copper Rod"
                                 << "#" << false;
        // The entry exists, but its name is a number and it has no link, so both answers are null.
        // A graphic with no entry at all gets an empty name and "#" instead, as the next row
        // shows.
        QTest::newRow("caption that is no text, entry without name or link") << "bare"
                                                                             << ""
                                                                             << ""
                                                                             << "" << true;
        QTest::newRow("missing") << "ghost"
                                 << ""
                                 << ""
                                 << "#" << false;
    }

    void captionAndDefinitionAnswers()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, displayName);
        QFETCH(QString, info);
        QFETCH(bool, nullName);
        TestEnvironment environment;
        writePlist(environment, "Captions.plist",
                   QVariantMap{{"lamp", "<b>Bright</b> lamp"}, {"bare", QVariantList{"x"}}});
        // The list starts with a text and with an entry whose Graphic is a number, and the search
        // has to pass over both. Lamp appears twice, and Glow Lamp comes before Old Lamp, so the
        // order of the entries decides the answer.
        writePlist(environment, "Definitions.plist",
                   QVariantList{"not a map", QVariantMap{{"Graphic", 5}, {"Name", "Number graphic"}},
                                QVariantMap{{"Graphic", "lamp"},
                                            {"Name", "Glow Lamp"},
                                            {"Info", "http://wiki.example/Glow_Lamp"}},
                                QVariantMap{{"Graphic", "rod"}, {"Name", "Copper Rod"}, {"Info", "#"}},
                                QVariantMap{{"Graphic", "lamp"}, {"Name", "Old Lamp"}, {"Info", "#"}},
                                QVariantMap{{"Graphic", "bare"}, {"Name", 3}}});
        refresh();

        QCOMPARE(captions().captionForName(name), caption);
        // Unlike names, captions are expected to be non-null in every row, even when the stored
        // value is a list or there is no entry.
        QVERIFY(!captions().captionForName(name).isNull());
        QCOMPARE(definitions().nameForGraphicName(name), displayName);
        // Both methods take the graphic name here and have to agree.
        QCOMPARE(definitions().nameForName(name), displayName);
        QCOMPARE(definitions().nameForGraphicName(name).isNull(), nullName);
        QCOMPARE(definitions().infoURLForName(name), info);
        QCOMPARE(definitions().infoURLForName(name).isNull(), nullName);
    }

    void missingOrMalformedFilesGiveTheFixedAnswers_data()
    {
        // What "Graphic.plist" and "Captions.plist" hold, and what "Definitions.plist" holds.
        QTest::addColumn<QByteArray>("maps");
        QTest::addColumn<QByteArray>("list");
        // The text breaks off inside a key element, so the parser has to fail on it.
        const QByteArray garbage("<?xml version=\"1.0\"?><plist><dict><key>");
        QTest::newRow("missing") << QByteArray() << QByteArray();
        QTest::newRow("garbage") << garbage << garbage;
        QTest::newRow("text roots") << PropertyList::toXml(QStringLiteral("lamp"))
                                    << PropertyList::toXml(QStringLiteral("lamp"));
        // Both files are well formed but have each other's root type: a list where a map is
        // expected, and a map where a list is expected.
        QTest::newRow("swapped roots") << PropertyList::toXml(QVariantList{QVariantMap{{"lamp", 57}}})
                                       << PropertyList::toXml(QVariantMap{{"Graphic", "lamp"}});
    }

    void missingOrMalformedFilesGiveTheFixedAnswers()
    {
        QFETCH(QByteArray, maps);
        QFETCH(QByteArray, list);
        TestEnvironment environment;
        // The maps and list columns are empty together in the missing row, so one check decides
        // for all three files.
        if (!maps.isEmpty()) {
            for (const char *file : {"Graphic.plist", "Captions.plist"})
                TestEnvironment::writeFile(environment.documents() + "/" + file, maps);
            TestEnvironment::writeFile(environment.documents() + "/Definitions.plist", list);
        }
        refresh();
        QCOMPARE(graphics().imageIDForName("lamp"), 0);
        QCOMPARE(graphics().imageFilenameForName("lamp"), QStringLiteral("lamp.png"));
        QVERIFY(graphics().imageForName("lamp").isNull());
        QVERIFY(graphics().images().isEmpty());
        QCOMPARE(captions().captionForName("lamp"), QString());
        QCOMPARE(definitions().nameForGraphicName("lamp"), QString());
        QCOMPARE(definitions().infoURLForName("lamp"), QStringLiteral("#"));
        QVERIFY(definitions().definitions().isEmpty());
    }

    // No refresh happens between the two rounds of lookups. A failed read must therefore not be
    // remembered as an empty result, or the new files would stay unseen until the next
    // notification.
    void aFileArrivingAfterAFailedLookupIsRead()
    {
        TestEnvironment environment;
        refresh();
        QCOMPARE(captions().captionForName("lamp"), QString());
        QCOMPARE(definitions().infoURLForName("lamp"), QStringLiteral("#"));
        writePlist(environment, "Captions.plist", QVariantMap{{"lamp", "Bright"}});
        writePlist(environment, "Definitions.plist",
                   QVariantList{QVariantMap{{"Graphic", "lamp"}, {"Name", "Lamp"}, {"Info", "#lamp"}}});
        QCOMPARE(captions().captionForName("lamp"), QStringLiteral("Bright"));
        QCOMPARE(definitions().infoURLForName("lamp"), QStringLiteral("#lamp"));
    }

    void refreshDataReloadsWhatWasUsed()
    {
        TestEnvironment environment;
        writePlist(environment, "Captions.plist", QVariantMap{{"lamp", "first"}});
        writePlist(environment, "Graphic.plist", QVariantMap{{"lamp", 1}});
        refresh();
        // These lookups make the managers load their files. Without them, the check further down
        // that the old caption is kept would have nothing to keep.
        QCOMPARE(captions().captionForName("lamp"), QStringLiteral("first"));
        QCOMPARE(graphics().imageIDForName("lamp"), 1);

        // A loaded file is not read again without the notification.
        writePlist(environment, "Captions.plist", QVariantMap{{"lamp", "second"}});
        writePlist(environment, "Graphic.plist", QVariantMap{{"lamp", 2}});
        QCOMPARE(captions().captionForName("lamp"), QStringLiteral("first"));

        QStringList lines;
        // Only the log lines of this one refresh are collected, since they are counted afterwards.
        const Log::Sink previous = Log::setSink([&](const QString &line) { lines << line; });
        refresh();
        Log::setSink(previous);
        QCOMPARE(captions().captionForName("lamp"), QStringLiteral("second"));
        // Once notified, both managers answer from the rewritten files: the number goes from 1 to
        // 2, just as the caption changes.
        QCOMPARE(graphics().imageIDForName("lamp"), 2);
        // Each manager is registered once, however many lookups it answered.
        QCOMPARE(lines.filter("Forced update of").size(), 3);
        QVERIFY(lines.contains("Forced update of GraphicsManager!"));
        QVERIFY(lines.contains("Forced update of CaptionManager!"));
        QVERIFY(lines.contains("Forced update of DefinitionsManager!"));
        QCOMPARE(&GraphicManager::sharedGraphicManager(), &graphics());
    }
};

QTEST_MAIN(tst_PatchDataManagers)
#include "tst_PatchDataManagers.moc"
