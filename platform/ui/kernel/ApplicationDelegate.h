#pragma once

#include <QVariantMap>

class Application;

// What the application tells its delegate about its life. Only the launch must be answered.
class ApplicationDelegate
{
public:
    virtual ~ApplicationDelegate() = default;

    virtual bool didFinishLaunchingWithOptions(Application *application, const QVariantMap &options) = 0;
    virtual void applicationDidBecomeActive(Application *) {}
    virtual void applicationWillResignActive(Application *) {}
    virtual void applicationWillTerminate(Application *) {}
};
