#pragma once

#include "platform/ui/kernel/ViewController.h"

class ImageView;
class QWidget;

// An icon of four stacked layers, back to front: a rounded colour square, a texture, a symbol and a
// frame.
class PWDynamicIcon final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PWDynamicIcon)

public:
    explicit PWDynamicIcon(QObject *parent = nullptr);
    ~PWDynamicIcon() override;

    ImageView *frameImageView();
    ImageView *textureImageView();
    ImageView *iconImageView();
    QWidget *colourView();

protected:
    void viewDidLoad() override;

private:
    ImageView *m_frameImageView = nullptr;
    ImageView *m_textureImageView = nullptr;
    ImageView *m_iconImageView = nullptr;
    QWidget *m_colourView = nullptr;
};
