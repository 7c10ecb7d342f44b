#pragma once

#include "reference/earlier/PatchDataFile.h"

#include <QObject>
#include <QVariantMap>

// A descriptive markup text per graphic name, from "Captions.plist" in the documents folder. One per
// process.
class CaptionManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CaptionManager)

public:
    static CaptionManager &sharedCaptionManager();

    // Empty while nothing is loaded.
    QVariantMap captions() const { return m_file.contents().toMap(); }

    void initCaptions();
    void initCaptionsAgain();

    // The empty text when there is no caption (or it is no text).
    QString captionForName(const QString &name);

private:
    CaptionManager();

    PatchDataFile m_file;
};
