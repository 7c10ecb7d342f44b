#pragma once

#include "platform/ui/tables/TableViewCell.h"

class BCZeroEdgeTextView;
class ImageView;
class Label;
class PWRemoteImageView;

// A message row drawn as a bubble: avatar, author line, membership badge and the text beneath.
class PWMessageCell final : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWMessageCell)

public:
    PWMessageCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent = nullptr);
    ~PWMessageCell() override;

    BCZeroEdgeTextView *messageText() const { return m_messageText; }
    // Never made.
    ImageView *bubble() const { return nullptr; }
    PWRemoteImageView *remoteImageView() const { return m_remoteImageView; }
    Label *authorName() const { return m_authorName; }
    ImageView *memberBadge() const { return m_memberBadge; }

    // The text takes the height below the author line.
    void setCellHeight(qreal height);

private:
    BCZeroEdgeTextView *m_messageText = nullptr;
    PWRemoteImageView *m_remoteImageView = nullptr;
    Label *m_authorName = nullptr;
    ImageView *m_memberBadge = nullptr;
};
