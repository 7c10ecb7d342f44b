#pragma once

class QuickReplyViewController;
class TextView;

// Told of every edit in a quick reply box; optional.
class QuickReplyViewControllerDelegate
{
public:
    virtual ~QuickReplyViewControllerDelegate() = default;

    virtual void quickReplyViewControllerDidEditText(QuickReplyViewController *, TextView *) {}
};
