#pragma once

#include "forum/QuickReplyViewControllerDelegate.h"
#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/kernel/ViewController.h"

class ScrollView;
class TextView;

// A one-line reply box: a text view inside a scroll view, reporting every edit to its delegate, which
// grows the box to fit.
class QuickReplyViewController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QuickReplyViewController)

public:
    explicit QuickReplyViewController(QObject *parent = nullptr);
    ~QuickReplyViewController() override;

    QuickReplyViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(QuickReplyViewControllerDelegate *delegate) { m_delegate = delegate; }

    // Null until the view has loaded.
    TextView *message() const { return m_message; }
    ScrollView *scrollView() const { return m_scrollView; }

    void textViewDidChange();

protected:
    void viewDidLoad() override;

private:
    DelegatePointer<QuickReplyViewControllerDelegate> m_delegate;
    TextView *m_message = nullptr;
    ScrollView *m_scrollView = nullptr;
};
