/*
 * Checks property lists going to and from bytes and files, along with the JSON reader. Parsing
 * must give a null variant for broken input, including any text with a NUL character, and writing
 * must refuse a tree that holds such a text. The writing test starts from a file with known
 * content, so it can show that a refused write leaves that file as it was. Log lines are caught
 * through a temporary sink.
 */
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/PropertyList.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A QString of one NUL character; a plain "\0" literal would give an empty string, as it ends at
// its first NUL.
const QString nul(QChar(0));
}

class tst_PropertyList : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsTypes()
    {
        const QVariantMap tree{{"text", "1"},
                               {"number", 42LL},
                               {"real", 2.5},
                               {"flag", true},
                               {"date", QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)},
                               {"list", QVariantList{"a", QVariantMap{{"k", "v"}}}}};
        const QVariant back = PropertyList::parse(PropertyList::toXml(tree));
        QCOMPARE(back.toMap(), tree);
        QCOMPARE(back.toMap().value("text").typeId(), QMetaType::QString);
        // Variants of different numeric types can compare equal in Qt 6, so a flag read back as
        // the number 1 would pass the map comparison. Only the type id tells them apart.
        QCOMPARE(back.toMap().value("flag").typeId(), QMetaType::Bool);
    }

    void malformedInputGivesNull_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not a plist");
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><plist><dict><key>a</key>");
        // A NUL in a key or string: a parse error, never an abort.
        const QByteArray head("<?xml version=\"1.0\"?><plist><dict><key>");
        // The length is given because QByteArray would otherwise stop at the NUL. It counts the
        // NUL and all that follows, here 1 + 39 bytes, and must be changed along with the literal.
        QTest::newRow("xml key of a NUL")
            << head + QByteArray("\0</key><string>x</string></dict></plist>", 40);
        QTest::newRow("xml string with a NUL")
            << head + QByteArray("a</key><string>x\0y</string></dict></plist>", 42);
        // The reference is ordinary text in the source, so no length is needed; the NUL would only
        // arise when the parser resolves it.
        QTest::newRow("xml NUL reference") << head + "a&#0;</key><string>x</string></dict></plist>";
        // {"é\0b": "x"}, {"a": "x\0y"} and {"a": "é\0"} in the binary form.
        QTest::newRow("binary UTF-16 key with a NUL") << QByteArray::fromHex(
            "62706c6973743030d101026300e9000000625178080b12000000000000010100000000000000030000000000000000"
            "0000000000000014");
        QTest::newRow("binary ASCII string with a NUL") << QByteArray::fromHex(
            "62706c6973743030d10102516153780079080b0d00000000000001010000000000000003000000000000000000000000"
            "00000011");
        QTest::newRow("binary UTF-16 string with a NUL") << QByteArray::fromHex(
            "62706c6973743030d1010251616200e90000080b0d000000000000010100000000000000030000000000000000000000"
            "0000000012");
    }
    void malformedInputGivesNull()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(PropertyList::parse(bytes).isNull());
    }

    // The counterpart to the binary rows above: since this list reads well, their null results
    // come from the NUL and not from a layout the parser cannot read.
    void binaryListWithoutNulReads()
    {
        // {"éb": "x"}: the same layout as the lists above, with no NUL.
        const QByteArray bytes = QByteArray::fromHex(
            "62706c6973743030d101026200e900625178080b1000000000000001010000000000000003000000000000000000"
            "00000000000012");
        QCOMPARE(PropertyList::parse(bytes).toMap(), (QVariantMap{{QString::fromUtf8("éb"), "x"}}));
    }

    // What is written reads back equal, or is not written: the file's form cannot carry a NUL, which
    // the library would cut the text at.
    void textsHoldingANulAreNotWritten_data()
    {
        QTest::addColumn<QVariant>("tree");
        QTest::newRow("key") << QVariant(QVariantMap{{"a" + nul + "b", "x"}});
        QTest::newRow("value") << QVariant(QVariantMap{{"a", "x" + nul + "y"}});
        QTest::newRow("root text") << QVariant(nul);
        // The NUL sits in a list inside a map inside a list, so the check has to descend through
        // both kinds of container.
        QTest::newRow("deep in a list")
            << QVariant(QVariantList{"a", QVariantMap{{"Server", QVariantList{"b" + nul}}}});
        // A QStringList is a different variant type from QVariantList and needs to be searched as
        // well.
        QTest::newRow("text list") << QVariant(QStringList{"a", "b" + nul});
    }
    void textsHoldingANulAreNotWritten()
    {
        QFETCH(QVariant, tree);
        QTemporaryDir dir;
        const QString path = dir.filePath("list.plist");
        // Known content to compare with after the refused write.
        QVERIFY(PropertyList::writeFile(QVariantList{"before"}, path));
        QStringList lines;
        const Log::Sink previous = Log::setSink([&](const QString &line) { lines << line; });
        QVERIFY(!PropertyList::canCarry(tree));
        QVERIFY(!PropertyList::writeFile(tree, path));
        // The sink holds a reference to the local list, so the former one is put back before the
        // list goes out of scope.
        Log::setSink(previous);
        QCOMPARE(PropertyList::readFile(path), QVariant(QVariantList{"before"}));
        // One line for both calls together: writeFile reports the refusal once, and canCarry
        // answers without logging.
        QCOMPARE(lines,
                 QStringList{"[PropertyList] a key or text holds a NUL character, nothing is written"});
    }

    void jsonNullAndNumbers()
    {
        QString error;
        const QVariantMap map = JSONReader::parse(R"({"a":null,"b":3,"c":true,"d":"1"})", &error).toMap();
        QVERIFY(error.isEmpty());
        // A JSON null keeps its key with a null value; value() alone could not tell it from a
        // missing key.
        QVERIFY(map.contains("a"));
        QVERIFY(map.value("a").isNull());
        QCOMPARE(map.value("b").toLongLong(), 3);
        QCOMPARE(map.value("c").typeId(), QMetaType::Bool);
        // A number in quotes stays text and is not converted.
        QCOMPARE(map.value("d").typeId(), QMetaType::QString);
    }

    void malformedJsonReportsError()
    {
        QString error;
        // The input ends where the value should follow, so the result is null and the error text
        // is filled in.
        QVERIFY(JSONReader::parse("{\"a\":", &error).isNull());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_PropertyList)
#include "tst_PropertyList.moc"
