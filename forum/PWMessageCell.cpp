/*
 * Builds the row's fixed parts once at set positions; only the text view's frame changes later,
 * through setCellHeight().
 */
#include "forum/PWMessageCell.h"

#include "forum/BCZeroEdgeTextView.h"
#include "kit/PWRemoteImageView.h"
#include "kit/UIImage_Helper.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/kernel/Font.h"

#include <cmath>

PWMessageCell::PWMessageCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(style, reuseIdentifier, parent)
{
    m_remoteImageView = new PWRemoteImageView(QRect(10, 0, 60, 60), this);

    m_authorName = new Label(QStringLiteral("Orrin says:"), this);
    m_authorName->setGeometry(118, 5, 200, 20);
    m_authorName->setFont(Font::boldSystemFontOfSize(16));

    m_memberBadge = new ImageView(UIImage_Helper::imageNamed(QStringLiteral("vip.png")), this);
    // Fits between its neighbours: the avatar ends at x 10 + 60 = 70, and the badge ends at 113, 5
    // before the author line.
    m_memberBadge->setGeometry(70, 5, 43, 21);

    m_messageText = new BCZeroEdgeTextView(this);
    // Height 0 keeps the text out of sight until setCellHeight() gives it a real frame.
    m_messageText->setGeometry(60, 10, 250, 0);
    m_messageText->setBackgroundColor(Qt::blue);
    // Touches on the text pass through to the row beneath.
    m_messageText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_messageText->setFont(Font::systemFontOfSize(13));
}

PWMessageCell::~PWMessageCell() = default;

void PWMessageCell::setCellHeight(qreal height)
{
    // Replaces the whole starting frame, not just its height, which is rounded to whole pixels:
    // 43.6 becomes 44, so the text ends at 20 + 44 = 64.
    m_messageText->setGeometry(62, 20, 253, int(std::lround(height)));
}
