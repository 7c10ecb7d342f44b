/*
 * Empty default bodies let a delegate override just the calls it needs.
 */
#include "kit/PWRemoteImageViewDelegate.h"

void PWRemoteImageViewDelegate::remoteImageViewDidFinishLoading(PWRemoteImageView *, bool) {}

void PWRemoteImageViewDelegate::remoteImageViewDidPressButton(PWRemoteImageView *, int) {}
