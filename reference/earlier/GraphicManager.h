#pragma once

#include "reference/earlier/PatchDataFile.h"

#include <QImage>
#include <QObject>
#include <QVariantMap>

// Which picture belongs to a graphic name, from "Graphic.plist" in the documents folder: a number
// entry names "<id>.png", a text entry "<text>.png". One per process.
class GraphicManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GraphicManager)

public:
    static GraphicManager &sharedGraphicManager();

    // Empty while nothing is loaded.
    QVariantMap images() const { return m_file.contents().toMap(); }

    void initImages();
    void initImagesAgain();

    // A number entry's value, the whole number a text entry begins with, else 0.
    int imageIDForName(const QString &name);
    // The entry's file when it is in the documents folder, else the name followed by ".png". An entry
    // that leads outside the documents folder counts as missing.
    QString imageFilenameForName(const QString &name);
    // Null when the named file is missing, no picture, or outside the documents folder.
    QImage imageForName(const QString &name);

private:
    GraphicManager();

    PatchDataFile m_file;
};
