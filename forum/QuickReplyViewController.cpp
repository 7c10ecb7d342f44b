#include "forum/QuickReplyViewController.h"

#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/TextView.h"
#include "platform/ui/kernel/Font.h"
#include "platform/ui/kernel/ViewTag.h"

QuickReplyViewController::QuickReplyViewController(QObject *parent) : ViewController(parent) {}

QuickReplyViewController::~QuickReplyViewController() = default;

void QuickReplyViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    m_scrollView = new ScrollView(view());
    m_scrollView->setGeometry(0, 0, 320, 20);
    m_message = new TextView;
    m_message->setGeometry(0, 0, 100, 20);
    m_message->setEditable(true);
    m_message->setText(QStringLiteral("Test"));
    m_message->setAlignment(Qt::AlignLeft);
    m_message->setContentInset(QMargins(-8, -4, 0, 0));
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_message->setFont(Font::systemFontOfSize(14));
    ViewTag::setTag(m_message, 1000);
    // Connected after setText, so the initial text does not reach the delegate as an edit.
    connect(m_message, &TextView::textChanged, this, &QuickReplyViewController::textViewDidChange);
    m_scrollView->addSubview(m_message);
}

void QuickReplyViewController::textViewDidChange()
{
    // Without a delegate the edit is simply not reported.
    if (QuickReplyViewControllerDelegate *target = delegate())
        target->quickReplyViewControllerDidEditText(this, m_message);
}
