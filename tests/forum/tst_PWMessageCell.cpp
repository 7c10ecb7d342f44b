/*
 * Checks the frames, fonts and stacking of a newly made message cell, how it changes once told its
 * height, and that the zero-edge text view refuses insets.
 */
#include "forum/BCZeroEdgeTextView.h"
#include "forum/PWMessageCell.h"
#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Font.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

class tst_PWMessageCell : public QObject
{
    Q_OBJECT

private:
    TestEnvironment m_env;

private slots:
    void madeWithItsBubbleLayout()
    {
        PWMessageCell cell(TableViewCell::CellStyle::Default, "Message");
        QCOMPARE(cell.remoteImageView()->geometry(), QRect(10, 0, 60, 60));
        QCOMPARE(cell.authorName()->geometry(), QRect(118, 5, 200, 20));
        QCOMPARE(cell.authorName()->text(), QString("Orrin says:"));
        QCOMPARE(Font::pointSize(cell.authorName()->font()), 16.0);
        QCOMPARE(cell.memberBadge()->geometry(), QRect(70, 5, 43, 21));
        QCOMPARE(cell.memberBadge()->image(), UIImage_Helper::imageNamed("vip.png"));
        // The text has no height until setCellHeight() supplies one.
        QCOMPARE(cell.messageText()->geometry(), QRect(60, 10, 250, 0));
        QCOMPARE(cell.messageText()->backgroundColor(), QColor(Qt::blue));
        QVERIFY(!cell.bubble());
        // Added in this order, the text on top.
        const QList<QWidget *> order{cell.remoteImageView(), cell.authorName(), cell.memberBadge(),
                                     cell.messageText()};
        QList<QWidget *> children;
        // children() lists widgets in the order they were added, and later siblings are drawn over
        // earlier ones. Other children are skipped, so the cell may own more than these four.
        for (QObject *child : cell.children())
            if (order.contains(child))
                children << static_cast<QWidget *>(child);
        QCOMPARE(children, order);

        // The given height goes to the text unchanged, 80 here, while its position and width
        // switch to the bubble's values.
        cell.setCellHeight(80);
        QCOMPARE(cell.messageText()->geometry(), QRect(62, 20, 253, 80));
    }

    void aZeroEdgeTextViewKeepsNoInset()
    {
        BCZeroEdgeTextView view;
        // Four different margins, so a side that was let through would show.
        view.setContentInset(QMargins(8, 4, 2, 1));
        QCOMPARE(view.contentInset(), QMargins());
    }
};

QTEST_MAIN(tst_PWMessageCell)
#include "tst_PWMessageCell.moc"
