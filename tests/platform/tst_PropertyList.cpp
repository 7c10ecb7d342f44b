#include "platform/foundation/JSONReader.h"
#include "platform/foundation/PropertyList.h"

#include <QDateTime>
#include <QtTest>

class tst_PropertyList : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsTypes()
    {
        // The date is in UTC and has whole seconds, which is as fine as a date in an XML property
        // list gets.
        const QVariantMap tree{{"text", "1"},
                               {"number", 42LL},
                               {"real", 2.5},
                               {"flag", true},
                               {"date", QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC)},
                               {"list", QVariantList{"a", QVariantMap{{"k", "v"}}}}};
        const QVariant back = PropertyList::parse(PropertyList::toXml(tree));
        QCOMPARE(back.toMap(), tree);
        QCOMPARE(back.toMap().value("text").typeId(), QMetaType::QString);
        // QVariant compares numeric types by value, bool among them, so a flag that came back as
        // the number 1 would still pass the map comparison. The type id tells them apart.
        QCOMPARE(back.toMap().value("flag").typeId(), QMetaType::Bool);
    }

    void malformedInputGivesNull_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("not a plist");
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><plist><dict><key>a</key>");
    }
    void malformedInputGivesNull()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(PropertyList::parse(bytes).isNull());
    }

    void jsonNullAndNumbers()
    {
        QString error;
        const QVariantMap map = JSONReader::parse(R"({"a":null,"b":3,"c":true,"d":"1"})", &error).toMap();
        QVERIFY(error.isEmpty());
        QVERIFY(map.contains("a"));
        // A missing key would also give a null value, which is why contains() is asked first.
        QVERIFY(map.value("a").isNull());
        QCOMPARE(map.value("b").toLongLong(), 3);
        QCOMPARE(map.value("c").typeId(), QMetaType::Bool);
        QCOMPARE(map.value("d").typeId(), QMetaType::QString);
    }

    void malformedJsonReportsError()
    {
        QString error;
        QVERIFY(JSONReader::parse("{\"a\":", &error).isNull());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_PropertyList)
#include "tst_PropertyList.moc"
