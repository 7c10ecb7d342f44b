#include "tests/support/TestEnvironment.h"

#include "platform/foundation/BundleInfo.h"
#include "platform/foundation/Paths.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/kernel/Window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

TestEnvironment::TestEnvironment()
{
    QDir().mkpath(documents());
    QDir().mkpath(config());
    Paths::setDocumentsDirectory(documents());
    Paths::setConfigDirectory(config());
    Paths::setResourcesDirectory(sourceResources());
    BundleInfo::reset();
    UserDefaults::standardUserDefaults().reload();
    Window::setStatusBarTime(QTime(12, 0));
}

TestEnvironment::~TestEnvironment()
{
    Paths::reset();
    BundleInfo::reset();
    // Back to an empty store in a folder that no longer matters.
    Paths::setConfigDirectory(m_dir.path() + "/gone");
    UserDefaults::standardUserDefaults().reload();
    // The reload above needed the config path inside the temporary directory; this second reset
    // keeps that path from outliving the object.
    Paths::reset();
}

QString TestEnvironment::documents() const
{
    return m_dir.path() + "/Documents";
}

QString TestEnvironment::config() const
{
    return m_dir.path() + "/config";
}

QString TestEnvironment::useEmptyResources()
{
    const QString path = m_dir.path() + "/resources";
    QDir().mkpath(path);
    useResources(path);
    return path;
}

void TestEnvironment::useResources(const QString &path)
{
    Paths::setResourcesDirectory(path);
    BundleInfo::reset();
}

QString TestEnvironment::sourceResources()
{
    return QStringLiteral(SLB_SOURCE_DIR "/resources");
}

QString TestEnvironment::fixtures()
{
    return QStringLiteral(SLB_FIXTURES_DIR);
}

QString TestEnvironment::buildDirectory()
{
    return QStringLiteral(SLB_BINARY_DIR);
}

void TestEnvironment::overrideSettings(const QVariantMap &settings)
{
    for (auto it = settings.begin(); it != settings.end(); ++it)
        BundleInfo::setOverride(it.key(), it.value());
}

bool TestEnvironment::writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write, or -1 on an error, counts as failure; empty bytes succeed with 0 == 0.
    return file.write(bytes) == bytes.size();
}
