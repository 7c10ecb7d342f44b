#include "kit/cells/PWDynamicIcon.h"

#include "kit/UIImage_Helper.h"
#include "platform/ui/controls/ImageView.h"

#include <QWidget>

PWDynamicIcon::PWDynamicIcon(QObject *parent) : ViewController(parent) {}

PWDynamicIcon::~PWDynamicIcon() = default;

void PWDynamicIcon::viewDidLoad()
{
    ViewController::viewDidLoad();
    QWidget *root = view();
    // Child widgets never draw outside their parent, so the view clips its layers as it should.
    m_colourView = new QWidget(root);
    m_colourView->setObjectName("colourView");
    m_colourView->setAttribute(Qt::WA_StyledBackground);
    m_colourView->setStyleSheet(
        "QWidget#colourView { background-color: rgb(255, 0, 0); border-radius: 6px; }");
    m_colourView->setGeometry(1, 1, 35, 34);

    m_textureImageView = new ImageView(UIImage_Helper::imageNamed("FunctionIconTexture.png"), root);
    m_iconImageView = new ImageView(UIImage_Helper::imageNamed("FunctionTwitter.png"), root);
    m_frameImageView = new ImageView(UIImage_Helper::imageNamed("FunctionIconFrame2.png"), root);
    for (ImageView *layer : {m_textureImageView, m_iconImageView, m_frameImageView})
        layer->setGeometry(0, 0, 37, 36);
}

ImageView *PWDynamicIcon::frameImageView()
{
    view();
    return m_frameImageView;
}

ImageView *PWDynamicIcon::textureImageView()
{
    view();
    return m_textureImageView;
}

ImageView *PWDynamicIcon::iconImageView()
{
    view();
    return m_iconImageView;
}

QWidget *PWDynamicIcon::colourView()
{
    view();
    return m_colourView;
}
