#include "kit/MicroblogSharerSetup.h"

#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/sheets/MicroblogSharer.h"

#include <QStringDecoder>

namespace {
int sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Null for bytes that are no valid UTF-8: the sharer then cannot post, with no fallback.
QString utf8Text(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() converts only when its result is assigned to the QString, so hasError() has to be
    // asked after this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {};
    // Null is kept for failure, so valid input of no bytes gives an empty text instead.
    return text.isNull() ? QStringLiteral("") : text;
}
} // namespace

void MicroblogSharerSetup::install()
{
    MicroblogSharer::setSetupHook(&MicroblogSharerSetup::setUp);
}

void MicroblogSharerSetup::setUp(MicroblogSharer &sharer)
{
    const UserDefaults &defaults = UserDefaults::standardUserDefaults();
    const QString key = defaults.stringForKey(QStringLiteral("pk_1"));
    const QString secret = defaults.stringForKey(QStringLiteral("pk_2"));
    // One missing half switches both, so a key is not joined to a secret from the other source.
    // The test is made before decoding: stored text that decodes badly does not bring the app's
    // pair back.
    if (key.isEmpty() || secret.isEmpty()) {
        sharer.setConsumerKey(BundleInfo::setting(QStringLiteral("MicroblogConsumerKey")));
        sharer.setConsumerSecret(BundleInfo::setting(QStringLiteral("MicroblogConsumerSecret")));
    } else {
        sharer.setConsumerKey(utf8Text(base64DataFromString(key)));
        sharer.setConsumerSecret(utf8Text(base64DataFromString(secret)));
    }
    const QString hostSetting = QStringLiteral("MicroblogHost");
    sharer.setAuthorizeCallbackURL(QUrl(BundleInfo::setting(QStringLiteral("MicroblogCallbackURL"))));
    sharer.setXAuth(false);
    sharer.setAuthorizeURL(BundleInfo::settingURL(hostSetting, QStringLiteral("/oauth/authorize")));
    sharer.setRequestTokenURL(BundleInfo::settingURL(hostSetting, QStringLiteral("/oauth/request_token")));
    sharer.setAccessTokenURL(BundleInfo::settingURL(hostSetting, QStringLiteral("/oauth/access_token")));
    sharer.setStatusURL(BundleInfo::settingURL(hostSetting, QStringLiteral("/statuses/update.json")));
}

QByteArray MicroblogSharerSetup::base64DataFromString(const QString &text)
{
    QByteArray data;
    if (text.isNull())
        return data;
    int values[4] = {0, 0, 0, 0};
    int pending = 0;
    // Every byte of the text's UTF-8 form, however many characters it has.
    const QByteArray bytes = text.toUtf8();
    for (const char byte : bytes) {
        if (byte == '=') {
            // Clears what the previous group left in the unused places; otherwise its bits would
            // leak into the last byte.
            for (int i = pending; i < 4; ++i)
                values[i] = 0;
            if (pending >= 1)
                data.append(char((values[0] << 2) | (values[1] >> 4)));
            // "TWE=" arrives here with 19, 22 and 4 pending and gives the bytes 77 and 97, "Ma".
            if (pending == 3)
                data.append(char(((values[1] & 0x0f) << 4) | (values[2] >> 2)));
            return data;
        }
        const int value = sextet(byte);
        if (value < 0)
            continue;
        values[pending++] = value;
        // Four 6-bit values make three bytes: "TWFu" is 19, 22, 5, 46 and gives 77, 97, 110.
        if (pending == 4) {
            data.append(char((values[0] << 2) | (values[1] >> 4)));
            data.append(char(((values[1] & 0x0f) << 4) | (values[2] >> 2)));
            data.append(char(((values[2] & 0x03) << 6) | values[3]));
            pending = 0;
        }
    }
    return data;
}
