#pragma once

class PWRemoteImageView;

// Told about a remote image view's loads and taps; both calls are optional.
class PWRemoteImageViewDelegate
{
public:
    virtual ~PWRemoteImageViewDelegate() = default;

    // After a download: the picture (success) or the placeholder is showing.
    virtual void remoteImageViewDidFinishLoading(PWRemoteImageView *view, bool success);
    // A tap on the picture, with the view's tag.
    virtual void remoteImageViewDidPressButton(PWRemoteImageView *view, int tag);
};
