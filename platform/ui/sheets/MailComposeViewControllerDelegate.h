#pragma once

#include <QString>

class MailComposeViewController;

// How a mail composer ended.
enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

// Told when the user has finished with a mail composer; the delegate dismisses it.
class MailComposeViewControllerDelegate
{
public:
    virtual ~MailComposeViewControllerDelegate() = default;

    // The error text is empty unless the result is Failed.
    virtual void mailComposeControllerDidFinishWithResult(MailComposeViewController *, MailComposeResult,
                                                          const QString &)
    {
    }
};
