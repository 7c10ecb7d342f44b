#include "kit/BookmarkManager.h"
#include "kit/FileSystemHelper.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "tests/support/TestEnvironment.h"

#include <QDir>
#include <QtTest>

namespace {
const QString collection = QStringLiteral("favourites");

// The identifier is what makes a bookmark a duplicate; the name has a default because most lookups
// here ignore it.
Bookmark bookmark(const QString &identifier, const QString &name = QStringLiteral("Obsidian Pick"))
{
    Bookmark b;
    b.setIdentifier(identifier);
    b.setName(name);
    return b;
}

// Keeps the order of the records. A record that is no map gives an empty string in its place, and
// a null variant gives an empty list, so a failed load and an empty collection look the same here.
// Tests that must tell them apart check isNull() themselves.
QStringList identifiers(const QVariant &records)
{
    QStringList found;
    for (const QVariant &record : records.toList())
        found.append(record.toMap().value("identifier").toString());
    return found;
}

// Counts the change notifications of one collection.
struct Posts
{
    // Counting starts at construction, so a test creates this after preparing its files. The
    // callback holds the address of this object, which therefore must not move; its QObject member
    // already rules out copying.
    explicit Posts(const QString &name) : m_name(name)
    {
        NotificationCenter::defaultCenter().addObserver(&m_observer, name,
                                                        [this](const Notification &) { ++count; });
    }
    int count = 0;

private:
    QString m_name;
    QObject m_observer;
};
} // namespace

class tst_BookmarkManager : public QObject
{
    Q_OBJECT

private:
    TestEnvironment *m_env = nullptr;
    BookmarkManager &manager() { return BookmarkManager::sharedBookmarkManager(); }
    QString path(const QString &name = collection) { return manager().pathForBookmarkCollection(name); }
    void writeRecords(const QVariant &records, const QString &name = collection)
    {
        // The folder may not exist yet in a fresh environment, and the file cannot be written
        // without it.
        QDir().mkpath(m_env->documents());
        QVERIFY(PropertyList::writeFile(records, path(name)));
    }

private slots:
    void init() { m_env = new TestEnvironment; }
    void cleanup() { delete m_env; }

    void recordsHaveTheirDefaults()
    {
        Bookmark empty;
        // The keys come out sorted because the record is a QMap. An unset name and identifier are
        // left out altogether rather than written as empty strings.
        const QVariantMap record = empty.dictionaryRepresentation();
        QCOMPARE(QStringList(record.keys()),
                 QStringList({"added", "modified", "order", "uniqueid", "userInfo"}));
        // Compared as a QVariant, so that the stored number is a whole 64-bit one.
        QCOMPARE(record.value("order"), QVariant(qint64(0)));
        QCOMPARE(record.value("userInfo").toMap(), QVariantMap());
        // Thirty-six characters of lower-case hex digits and dashes, as in a UUID without braces.
        QVERIFY(QRegularExpression("^[0-9a-f-]{36}$").match(record.value("uniqueid").toString()).hasMatch());
        QVERIFY(qAbs(record.value("added").toDateTime().secsTo(QDateTime::currentDateTimeUtc())) < 5);

        // Read back with the kinds' empty values for what is missing or of another kind.
        const Bookmark read(
            QVariantMap{{"name", 12}, {"identifier", "i_4.dat"}, {"userInfo", "text"}, {"order", "2"}});
        // The number 12 is not turned into the text "12", and the order "2" below is not parsed
        // into 2: a value of the wrong kind counts as missing.
        QCOMPARE(read.name(), QString(""));
        QCOMPARE(read.identifier(), QString("i_4.dat"));
        QCOMPARE(read.userInfo(), std::optional<QVariantMap>(QVariantMap()));
        QCOMPARE(read.order(), std::optional<double>(0));
        // No date was in the record, so the time of reading takes its place; five seconds allow
        // for a slow run.
        QVERIFY(qAbs(read.added().secsTo(QDateTime::currentDateTimeUtc())) < 5);
    }

    void addingLookupAndRemoving()
    {
        Posts posts("kNotification_" + collection);
        Bookmark first = bookmark("i_4.dat");
        Bookmark second = bookmark("i_7.dat", "Ember Lantern");
        QVERIFY(manager().addBookmark(first, collection));
        QVERIFY(manager().addBookmark(second, collection));
        // addBookmark() writes the order into the object passed to it, counting on from what the
        // collection holds: 0 for the first, 1 for the second.
        QCOMPARE(first.order(), std::optional<double>(0));
        QCOMPARE(second.order(), std::optional<double>(1));
        QCOMPARE(posts.count, 2);
        // The stored id is learnt only by loading again.
        QVERIFY(first.uniqueID().isNull());

        // Same identifier under another name: it is refused, and the post count stays at 2 because
        // nothing changed.
        Bookmark again = bookmark("i_4.dat", "Another name");
        QVERIFY(!manager().addBookmark(again, collection));
        QCOMPARE(posts.count, 2);
        QVERIFY(manager().isBookmarked("i_7.dat", collection));
        QVERIFY(!manager().isBookmarked("i_9.dat", collection));

        const QList<Bookmark> loaded = manager().loadBookmarks(collection);
        QCOMPARE(loaded.size(), 2);
        QCOMPARE(loaded.at(0).name(), QString("Obsidian Pick"));
        QCOMPARE(loaded.at(1).order(), std::optional<double>(1));
        QVERIFY(!loaded.at(0).uniqueID().isEmpty());

        // The id comes from the loaded copy, as the object that was added never received one.
        QVERIFY(manager().removeBookmarkWithUniqueID(loaded.at(0).uniqueID(), collection));
        QCOMPARE(identifiers(manager().loadBookmarks(collection, true)), QStringList{"i_7.dat"});
        QVERIFY(manager().removeBookmarkWithIdentifier("i_7.dat", collection));
        QCOMPARE(identifiers(manager().loadBookmarks(collection, true)), QStringList());
        // Two adds and two removals make four posts; the refused duplicate and the lookups add
        // none.
        QCOMPARE(posts.count, 4);
    }

    // The collection file cannot carry a NUL: such a bookmark is not added, and the collection reads
    // back as it was.
    void bookmarkHoldingANulIsNotAdded_data()
    {
        QTest::addColumn<Bookmark>("added");
        const QString nul(QChar(0));
        QTest::newRow("identifier") << bookmark("i_4.dat" + nul + "x");
        QTest::newRow("name") << bookmark("i_7.dat", "Obsidian" + nul + "Pick");
        Bookmark withInfo = bookmark("i_7.dat");
        withInfo.setUserInfo(QVariantMap{{"page" + nul + "2", "x"}});
        QTest::newRow("user information key") << withInfo;
    }
    void bookmarkHoldingANulIsNotAdded()
    {
        QFETCH(Bookmark, added);
        Bookmark first = bookmark("i_4.dat");
        QVERIFY(manager().addBookmark(first, collection));
        QVERIFY(!manager().addBookmark(added, collection));
        QVERIFY(!manager().isBookmarked(added.identifier(), collection));
        QCOMPARE(identifiers(manager().loadBookmarks(collection, true)), QStringList{"i_4.dat"});
        Bookmark later = bookmark("i_9.dat");
        QVERIFY(manager().addBookmark(later, collection));
        QCOMPARE(identifiers(manager().loadBookmarks(collection, true)), (QStringList{"i_4.dat", "i_9.dat"}));
    }

    void removingWhatIsMissingStillWrites()
    {
        Posts posts("kNotification_never saved");
        QVERIFY(!QFileInfo::exists(path("never saved")));
        // Removing from a collection without a file counts as success. It leaves a file behind and
        // posts once, so a caller cannot read true as "something was removed".
        QVERIFY(manager().removeBookmarkWithIdentifier("i_1.dat", "never saved"));
        QVERIFY(QFileInfo::exists(path("never saved")));
        QCOMPARE(posts.count, 1);
    }

    void nullNameIsTheDefaultCollection()
    {
        Posts posts("kNotification_default");
        Bookmark b = bookmark("i_4.dat");
        QVERIFY(manager().addBookmark(b, QString()));
        // A null name and the word "default" lead to the same file and the same notification.
        QCOMPARE(path(QString()), m_env->documents() + "/Bookmark_default.plist");
        QVERIFY(QFileInfo::exists(m_env->documents() + "/Bookmark_default.plist"));
        QVERIFY(manager().isBookmarked("i_4.dat", "default"));
        QCOMPARE(posts.count, 1);
    }

    void loadingSortsByOrder_data()
    {
        QTest::addColumn<QVariantList>("orders");
        QTest::addColumn<QStringList>("expected");
        // Orders belong to a, b and c in turn: b has 0, c has 1 and a has 2, hence b, c, a.
        QTest::newRow("numbers") << QVariantList{2, 0, 1} << QStringList{"b", "c", "a"};
        // a and c share order 1 and keep their places relative to each other, so the sort has to
        // be stable.
        QTest::newRow("equal orders keep file order") << QVariantList{1, 0, 1} << QStringList{"b", "a", "c"};
        // One order that is no number switches sorting off for the whole list: b would come first
        // if "0" were read as 0.
        QTest::newRow("an order as text") << QVariantList{2, "0", 1} << QStringList{"a", "b", "c"};
        QTest::newRow("an order missing") << QVariantList{2, QVariant(), 1} << QStringList{"a", "b", "c"};
    }
    void loadingSortsByOrder()
    {
        QFETCH(QVariantList, orders);
        QFETCH(QStringList, expected);
        QVariantList records;
        const QStringList names{"a", "b", "c"};
        for (int i = 0; i < names.size(); ++i) {
            // A null entry in the table leaves the key out of the record entirely, which is the
            // "missing" case.
            QVariantMap record{{"identifier", names.at(i)}};
            if (!orders.at(i).isNull())
                record.insert("order", orders.at(i));
            records.append(record);
        }
        writeRecords(records);
        // The raw records and the Bookmark objects must come back in the same order.
        QCOMPARE(identifiers(manager().loadBookmarks(collection, true)), expected);
        QStringList loaded;
        for (const Bookmark &b : manager().loadBookmarks(collection))
            loaded.append(b.identifier());
        QCOMPARE(loaded, expected);
    }

    void unreadableFilesAnswerNo_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("no property list") << QByteArray("not a property list");
        // A valid property list, but with a dictionary at the top where an array is needed.
        QTest::newRow("a dictionary") << PropertyList::toXml(QVariantMap{{"identifier", "i_4.dat"}});
    }
    void unreadableFilesAnswerNo()
    {
        QFETCH(QByteArray, contents);
        QVERIFY(TestEnvironment::writeFile(path(), contents));
        Posts posts("kNotification_" + collection);
        // The raw form answers null for an unreadable file, whereas the typed form gives an empty
        // list.
        QVERIFY(manager().loadBookmarks(collection, true).isNull());
        QVERIFY(manager().loadBookmarks(collection).isEmpty());
        QVERIFY(!manager().isBookmarked("i_4.dat", collection));
        Bookmark b = bookmark("i_5.dat");
        // Adding must fail rather than start a new list, since that would overwrite whatever the
        // file holds. The byte comparison at the end confirms that the file was left alone.
        QVERIFY(!manager().addBookmark(b, collection));
        QVERIFY(!manager().removeBookmarkWithIdentifier("i_4.dat", collection));
        QCOMPARE(posts.count, 0);
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), contents);
    }

    void wrongTypedRecordsAreSkipped()
    {
        writeRecords(
            QVariantList{"text", QVariantMap{{"identifier", 4}}, QVariantMap{{"identifier", "i_4.dat"}}});
        // Lookup passes over the text and the record with a number, and a numeric 4 does not match
        // the text "4".
        QVERIFY(manager().isBookmarked("i_4.dat", collection));
        QVERIFY(!manager().isBookmarked("4", collection));
        // Not comparable by order: file order; each record read as well as it can be.
        const QList<Bookmark> loaded = manager().loadBookmarks(collection);
        // Loading, unlike lookup, drops nothing: the plain text becomes a bookmark with an empty
        // identifier, so positions still match the file.
        QCOMPARE(loaded.size(), 3);
        QCOMPARE(loaded.at(0).identifier(), QString(""));
        QCOMPARE(loaded.at(2).identifier(), QString("i_4.dat"));
    }

    void collectionNamesStayInTheDocumentsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "favourites"
                               << "Bookmark_favourites.plist";
        QTest::newRow("spaces and accents") << "Grün Ore 2"
                                            << "Bookmark_Grün Ore 2.plist";
        // The two dots are harmless between prefix and extension, so they stay as they are.
        QTest::newRow("dots") << ".."
                              << "Bookmark_...plist";
        QTest::newRow("parent folder") << "../x"
                                       << "Bookmark_..%2Fx.plist";
        QTest::newRow("sub folder") << "a/b"
                                    << "Bookmark_a%2Fb.plist";
        // The percent sign is escaped as well. Otherwise "a/b" and "a%2Fb" would both end up in
        // Bookmark_a%2Fb.plist and share their bookmarks.
        QTest::newRow("percent") << "a%2Fb"
                                 << "Bookmark_a%252Fb.plist";
        // The zero character is appended separately because a C string would end at it.
        QTest::newRow("control characters") << QString("a\nb") + QChar(0) << "Bookmark_a%0Ab%00.plist";
    }
    void collectionNamesStayInTheDocumentsFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(path(name), m_env->documents() + "/" + file);
        // The notification carries the name as given, not the escaped form used for the file.
        Posts posts("kNotification_" + name);
        Bookmark b = bookmark("i_4.dat");
        QVERIFY(manager().addBookmark(b, name));
        QCOMPARE(posts.count, 1);
        // Exactly one file in the documents folder and none in the root above it: no separator in
        // a name led the write elsewhere.
        QCOMPARE(QDir(m_env->documents()).entryList(QDir::Files), QStringList{file});
        QCOMPARE(QDir(m_env->root()).entryList(QDir::Files), QStringList());
        QVERIFY(manager().isBookmarked("i_4.dat", name));
    }
};

QTEST_MAIN(tst_BookmarkManager)
#include "tst_BookmarkManager.moc"
