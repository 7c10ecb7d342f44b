/*
 * Runs the setup screen on prepared resource folders and checks what it unpacks, logs, records and
 * announces. Asking for the view starts the run: archives listed in the manifest but not yet in
 * PatchHistory.txt are unpacked into the documents folder, and "RefreshData" is posted before
 * view() returns. The delegate is told later, after a fade that needs the event loop. SetupRun
 * collects these effects, while the history left on disk links one run to the next. Two tests
 * leave the staged archives aside, one calling PatchManager directly and one unpacking the shipped
 * patch.
 */
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "reference/earlier/PatchManager.h"
#include "reference/earlier/SetupViewController.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipFixture.h"

#include <QtTest>

namespace {

// Watches the log lines, "RefreshData" and the delegate during one setup run.
class SetupRun final : public QObject, public SetupViewControllerDelegate
{
public:
    // The log sink is global, so the previous one is kept for the destructor. Runs that overlap
    // must end in reverse order, as local variables do: a third run saves the second's sink and
    // hands it back.
    SetupRun()
    {
        m_previousSink = Log::setSink([this](const QString &line) { lines << line; });
        NotificationCenter::defaultCenter().addObserver(this, QStringLiteral("RefreshData"),
                                                        [this](const Notification &) { ++refreshes; });
    }
    // The sink's lambda captures this, so a line logged after destruction would write into a dead
    // list if the old sink were not put back.
    ~SetupRun() override { Log::setSink(m_previousSink); }

    // Loads the screen's view, which runs the whole setup.
    void run()
    {
        // The screen is stored in the member and given its delegate before view() starts the work,
        // because the callback reads setup.
        setup = std::make_unique<SetupViewController>();
        setup->setDelegate(this);
        setup->view();
    }

    void setupViewControllerDelegateDidFinish(SetupViewController *finished) override
    {
        finishedWith = finished;
        // This is not a measured opacity. A graphics effect on the view counts as faded, 0.0, and
        // a view without one as 1.0.
        opacityAtFinish = setup->view()->graphicsEffect() ? 0.0 : 1.0;
    }

    std::unique_ptr<SetupViewController> setup;
    QStringList lines;
    int refreshes = 0;
    SetupViewController *finishedWith = nullptr;
    // Stays at -1 until the delegate is called, so a missing call cannot be mistaken for either
    // result.
    double opacityAtFinish = -1;

private:
    Log::Sink m_previousSink;
};

// Keeps only the lines about patches, so that other log output cannot disturb the exact list
// comparisons. The order of the lines is preserved.
QStringList setupLines(const QStringList &lines)
{
    return lines.filter(QRegularExpression(QStringLiteral("^(Patch |Starting to unzip)")));
}

// The result is 1 for an unpacked archive and 0 for one that was missing or refused. Both paths
// are filled in by one arg() call, so a "%2" within the archive path is not taken for a
// placeholder.
QString unzipLine(const QString &archive, const QString &documents, int result)
{
    return QStringLiteral("Starting to unzip patch: %1 to %2 - result %3")
        .arg(archive, documents)
        .arg(result);
}

// A missing file or one that holds no list reads as an empty list, so an empty history does not
// tell whether the file exists.
QVariantList history(const TestEnvironment &environment)
{
    return PropertyList::readFile(environment.documents() + "/PatchHistory.txt").toList();
}

} // namespace

// Tests with a SetupRun declare the TestEnvironment first. Locals are destroyed in reverse, so the
// run and its screen end before the environment does.
class tst_SetupViewController : public QObject
{
    Q_OBJECT

private:
    // A resources folder with the manifest and the archives a.zip, b.zip (and c.zip, not listed).
    QString stagePatches(TestEnvironment &environment, const QVariant &manifest)
    {
        // Switches to an empty resources folder so that only the archives made here take part.
        // a.zip and c.zip both carry Crafting.plist with different text, which shows which one was
        // unpacked last.
        const QString resources = environment.useEmptyResources();
        ZipFixture::write(resources + "/a.zip", {{"Crafting.plist", "a's crafting"}, {"pics/1.png", "one"}});
        ZipFixture::write(resources + "/b.zip", {{"Captions.plist", "b's captions"}});
        ZipFixture::write(resources + "/c.zip", {{"Crafting.plist", "c's crafting"}});
        // An invalid QVariant means that no manifest is written. An empty list is valid and does
        // produce a manifest, one that lists nothing.
        if (manifest.isValid())
            PropertyList::writeFile(manifest, resources + "/PatchManifest.plist");
        return resources;
    }

private slots:
    void firstRunUnpacksEveryPatch()
    {
        TestEnvironment environment;
        const QString resources = stagePatches(environment, QVariantList{"a.zip", "b.zip"});
        // An existing file with the name of an archive entry, to show that a patch replaces what
        // is already in the documents folder.
        TestEnvironment::writeFile(environment.documents() + "/Crafting.plist", "older copy");
        SetupRun run;
        run.run();

        const QString documents = environment.documents();
        QCOMPARE(setupLines(run.lines), QStringList({unzipLine(resources + "/a.zip", documents, 1),
                                                     unzipLine(resources + "/b.zip", documents, 1)}));
        QCOMPARE(FolderSnapshot::read(documents + "/Crafting.plist"), QByteArray("a's crafting"));
        QCOMPARE(FolderSnapshot::read(documents + "/pics/1.png"), QByteArray("one"));
        QCOMPARE(FolderSnapshot::read(documents + "/Captions.plist"), QByteArray("b's captions"));
        QCOMPARE(history(environment), QVariantList({"a.zip", "b.zip"}));
        QCOMPARE(run.setup->patches(), QVariantList({"a.zip", "b.zip"}));
        // One refresh for the whole run, although two archives were unpacked.
        QCOMPARE(run.refreshes, 1);
        QCOMPARE(UserDefaults::standardUserDefaults().objectForKey("HasSetup"), QVariant(true));
    }

    void laterRunsUnpackOnlyNewPatches()
    {
        TestEnvironment environment;
        const QString resources = stagePatches(environment, QVariantList{"a.zip", "b.zip"});
        // The temporary run and its screen are gone at the end of this statement. Only what it
        // left on disk and in the defaults can influence the second run.
        SetupRun().run();
        // Marks the file after the first run. If a.zip were unpacked again, this text would turn
        // back into "a's crafting".
        TestEnvironment::writeFile(environment.documents() + "/Crafting.plist", "edited since");

        SetupRun second;
        second.run();
        QCOMPARE(setupLines(second.lines),
                 QStringList({"Patch a.zip already applied", "Patch b.zip already applied"}));
        QCOMPARE(FolderSnapshot::read(environment.documents() + "/Crafting.plist"),
                 QByteArray("edited since"));
        // Has to be checked before the third run, because the second one is still alive then and
        // keeps its own observer.
        QCOMPARE(second.refreshes, 1);

        // The longer manifest must be read anew for c.zip to be noticed. The first two names are
        // skipped through the history, and the Crafting.plist in c.zip then replaces the edited
        // text.
        PropertyList::writeFile(QVariantList{"a.zip", "b.zip", "c.zip"}, resources + "/PatchManifest.plist");
        SetupRun third;
        third.run();
        QCOMPARE(setupLines(third.lines),
                 QStringList({"Patch a.zip already applied", "Patch b.zip already applied",
                              unzipLine(resources + "/c.zip", environment.documents(), 1)}));
        QCOMPARE(FolderSnapshot::read(environment.documents() + "/Crafting.plist"),
                 QByteArray("c's crafting"));
        QCOMPARE(history(environment), QVariantList({"a.zip", "b.zip", "c.zip"}));
    }

    // Expected lines are shortened to "archive|result", with %RES% for the resources folder, whose
    // path is not known until the test body runs. "(null)" is what the log shows when no archive
    // was found for an entry.
    void badManifestsAndArchives_data()
    {
        QTest::addColumn<QVariant>("manifest");
        QTest::addColumn<QStringList>("expectedLines");
        QTest::addColumn<QVariantList>("expectedHistory");
        const QString ok = "%RES%/a.zip|1";
        QTest::newRow("missing manifest") << QVariant() << QStringList() << QVariantList();
        // The dictionary uses an archive's name as its key, to show that keys are not taken for a
        // list of patches.
        QTest::newRow("manifest not an array")
            << QVariant(QVariantMap{{"a.zip", true}}) << QStringList() << QVariantList();
        // The number and the dictionary each log a failed line, then the run goes on to a.zip.
        // Only the archive that was unpacked enters the history.
        QTest::newRow("names that are no text")
            << QVariant(QVariantList{42, QVariantMap{}, "a.zip"}) << QStringList({"(null)|0", "(null)|0", ok})
            << QVariantList({"a.zip"});
        QTest::newRow("missing archive") << QVariant(QVariantList{"gone.zip", "a.zip"})
                                         << QStringList({"(null)|0", ok}) << QVariantList({"a.zip"});
        QTest::newRow("name with a folder")
            << QVariant(QVariantList{"../a.zip"}) << QStringList({"(null)|0"}) << QVariantList();
        // Unlike a missing archive, the empty file is found, so its real path is logged, but
        // unpacking it still gives 0.
        QTest::newRow("empty archive file")
            << QVariant(QVariantList{"empty.zip", "a.zip"}) << QStringList({"%RES%/empty.zip|0", ok})
            << QVariantList({"a.zip"});
    }

    void badManifestsAndArchives()
    {
        QFETCH(QVariant, manifest);
        QFETCH(QStringList, expectedLines);
        QFETCH(QVariantList, expectedHistory);
        TestEnvironment environment;
        const QString resources = stagePatches(environment, manifest);
        TestEnvironment::writeFile(resources + "/empty.zip", {});
        if (!manifest.isValid())
            QFile::remove(resources + "/PatchManifest.plist");
        SetupRun run;
        run.run();

        QStringList expected;
        for (const QString &line : expectedLines) {
            // Splits at the bar: with resources in /r, "%RES%/a.zip|1" gives the archive
            // "/r/a.zip" and the result 1.
            const QString archive = line.section('|', 0, 0).replace("%RES%", resources);
            expected << unzipLine(archive, environment.documents(), line.section('|', 1).toInt());
        }
        QCOMPARE(setupLines(run.lines), expected);
        QCOMPARE(history(environment), expectedHistory);
        // Holds for each row, the missing manifest included: a failed patch does not stop the run
        // from refreshing once and setting "HasSetup".
        QCOMPARE(run.refreshes, 1);
        QCOMPARE(UserDefaults::standardUserDefaults().objectForKey("HasSetup"), QVariant(true));
    }

    // Each row names one entry that must make the whole archive fail. The first three point out of
    // the documents folder, the others at files or folders within it that a patch may not replace.
    void hostileArchivesChangeNothing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("dot-dot") << "../outside.txt";
        QTest::newRow("absolute") << "/tmp/outside.txt";
        QTest::newRow("drive") << "D:\\outside.txt";
        for (const char *own : {"Fav.plist", "PatchHistory.txt", "AnnouncementCache.txt", "sync_error.txt",
                                "trans_crunch.plist", "UserImage.png", "patch.zip", "Bookmark_Servers.plist"})
            QTest::newRow(own) << QString::fromLatin1(own);
        for (const char *folder :
             {"HttpCache", "imagecache", "vbc", "Cached-Downloads", "Data.bundle", "tmp"})
            QTest::newRow(folder) << QString::fromLatin1(folder) + "/inside.txt";
        // The back-slash has to count as a separator here, or the name would look like a single
        // harmless file.
        QTest::newRow("own folder with back-slash") << "HttpCache\\inside.txt";
        // The leading "./" has to be resolved before the name is compared, or it would not equal
        // "Fav.plist".
        QTest::newRow("own file behind a dot") << "./Fav.plist";
    }

    void hostileArchivesChangeNothing()
    {
        QFETCH(QString, entry);
        TestEnvironment environment;
        const QString resources = environment.useEmptyResources();
        // The ordinary entry comes first. Unpacking that checked names only as it went along would
        // already have written Crafting.plist, which the snapshots would reveal.
        ZipFixture::write(resources + "/evil.zip", {{"Crafting.plist", "patched"}, {entry, "overwritten"}});
        PropertyList::writeFile(QVariantList{"evil.zip"}, resources + "/PatchManifest.plist");
        TestEnvironment::writeFile(environment.documents() + "/Fav.plist", "favourites");
        TestEnvironment::writeFile(environment.documents() + "/HttpCache/inside.txt", "cached");
        // Taken after the fixture files are written and before the run. It covers the root and not
        // just the documents, so a file written one level up by "../outside.txt" would show.
        auto before = FolderSnapshot::of(environment.root());
        before.removeIf([](const auto &file) { return file.key().startsWith("config/"); });

        SetupRun run;
        run.run();
        QCOMPARE(setupLines(run.lines),
                 QStringList({unzipLine(resources + "/evil.zip", environment.documents(), 0)}));
        // The user-defaults store gains "HasSetup"; nothing else changes.
        auto after = FolderSnapshot::of(environment.root());
        after.removeIf([](const auto &file) { return file.key().startsWith("config/"); });
        QCOMPARE(after, before);
        // A refused archive must not be recorded, or later runs would skip it as already applied.
        QVERIFY(!PatchManager::hasAppliedPatch("evil.zip"));
    }

    void theDelegateHearsOnlyAfterTheFade()
    {
        TestEnvironment environment;
        stagePatches(environment, QVariantList{"a.zip"});
        SetupRun run;
        QElapsedTimer clock;
        // Started before run(), since the delay begins while the view is being loaded.
        clock.start();
        run.run();
        // Right after run() the unpacking and the refresh are done, but the delegate has heard
        // nothing, as its call waits for the event loop.
        QCOMPARE(run.finishedWith, nullptr);
        QCOMPARE(run.refreshes, 1);
        QTRY_COMPARE_WITH_TIMEOUT(run.finishedWith, run.setup.get(), 5000);
        // Half a second's delay and eight tenths of fading.
        QVERIFY(clock.elapsed() >= 1200);
        QCOMPARE(run.opacityAtFinish, 0.0);
        // The run both owns the screen and serves as its delegate, so the link is cut before the
        // two are destroyed together.
        run.setup->setDelegate(nullptr);
    }

    void aDelegateGoneBeforeTheFadeHearsNothing()
    {
        TestEnvironment environment;
        stagePatches(environment, QVariantList{});
        // The screen is held apart from the SetupRun here, so that it can outlive its delegate.
        auto setup = std::make_unique<SetupViewController>();
        auto run = std::make_unique<SetupRun>();
        setup->setDelegate(run.get());
        setup->view();
        // Destroyed before the event loop gets a turn, so the fade ends with no delegate left to
        // call.
        run.reset();
        QPointer<QWidget> view = setup->view();
        // Both halves are needed: the effect shows that the fade has begun, and the absence of an
        // animation child shows that it has ended. Without the first, the wait would succeed
        // before the fade started.
        QTRY_VERIFY_WITH_TIMEOUT(view->graphicsEffect() && !view->findChild<QPropertyAnimation *>(), 5000);
        // The delegate was not reset by hand, so a null here shows that the screen notices the
        // delegate's destruction.
        QCOMPARE(setup->delegate(), nullptr);
    }

    void patchHistory_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QVariantList>("afterSet");
        const QByteArray good = PropertyList::toXml(QVariantList{"a.zip", 7, "b.zip"});
        // An empty byte array means that no history file is written, as distinct from a file with
        // unusable content. In both cases setting a patch starts a new list.
        QTest::newRow("missing") << QByteArray() << false << QVariantList({"a.zip"});
        QTest::newRow("garbage") << QByteArray("\x01\x02 not a list") << false << QVariantList({"a.zip"});
        QTest::newRow("dictionary") << PropertyList::toXml(QVariantMap{{"a.zip", true}}) << false
                                    << QVariantList({"a.zip"});
        // Setting appends without looking for duplicates and keeps entries that are no text:
        // a.zip, 7, b.zip becomes a.zip, 7, b.zip, a.zip.
        QTest::newRow("listed, with an entry that is no text")
            << good << true << QVariantList({"a.zip", 7, "b.zip", "a.zip"});
    }

    void patchHistory()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, applied);
        QFETCH(QVariantList, afterSet);
        TestEnvironment environment;
        if (!stored.isEmpty())
            TestEnvironment::writeFile(environment.documents() + "/PatchHistory.txt", stored);
        QCOMPARE(PatchManager::hasAppliedPatch("a.zip"), applied);
        // The stored 7 is a number and must not match the text "7". In the rows without that entry
        // the answer is false anyway.
        QVERIFY(!PatchManager::hasAppliedPatch("7"));
        PatchManager::setAppliedPatch("a.zip");
        QVERIFY(PatchManager::hasAppliedPatch("a.zip"));
        QCOMPARE(PropertyList::readFile(environment.documents() + "/PatchHistory.txt").toList(), afterSet);
    }

    void theShippedPatchUnpacks()
    {
        // The resources folder is not replaced here, so the run works on the manifest and archive
        // that ship with the program.
        TestEnvironment environment;
        SetupRun run;
        run.run();
        // Looks for one line instead of comparing the full list, so further shipped patches would
        // not break the test.
        QVERIFY(run.lines.contains(
            unzipLine(TestEnvironment::sourceResources() + "/patch_001.zip", environment.documents(), 1)));
        // Being valid only means that each file exists and parses as a property list; the contents
        // are not compared.
        for (const char *file : {"Crafting.plist", "Graphic.plist", "Captions.plist", "Definitions.plist"})
            QVERIFY2(PropertyList::readFile(environment.documents() + "/" + file).isValid(), file);
        QVERIFY(PatchManager::hasAppliedPatch("patch_001.zip"));
    }
};

QTEST_MAIN(tst_SetupViewController)
#include "tst_SetupViewController.moc"
