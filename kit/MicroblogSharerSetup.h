#pragma once

#include <QByteArray>
#include <QString>

class MicroblogSharer;

// Sets up every microblog sharer: the consumer pair the status service delivered ("pk_1", "pk_2" in
// the user defaults, Base64) or, when either is missing, the app's own pair (settings
// "MicroblogConsumerKey", "MicroblogConsumerSecret"); the callback address ("MicroblogCallbackURL")
// and the service's endpoints on "MicroblogHost". The pair is never written to the log.
class MicroblogSharerSetup final
{
public:
    MicroblogSharerSetup() = delete;

    // Makes setUp() the sharer's set-up hook.
    static void install();
    static void setUp(MicroblogSharer &sharer);

    // Decodes Base64 leniently: every byte other than the 64 letters and "=" is skipped, "=" ends the
    // text (flushing one or two bytes of the values pending), and values left at the end are dropped.
    static QByteArray base64DataFromString(const QString &text);
};
