#pragma once

#include <QString>
#include <QUrl>

class FormDataRequest;

// What both broadcasts post to the maker's status service: the application's and the device's
// facts, and the service's addresses (the base address is the setting "StatusServiceURL").
class BroadcastFields final
{
public:
    BroadcastFields() = delete;

    // The base address followed by the path ("broadcast.php").
    static QUrl statusServiceURL(const QString &path);
    // Adds the fields in the order the service reads them; the text broadcast also sends the pro
    // flag, right after the version.
    static void add(FormDataRequest *request, bool withProFlag);
};
