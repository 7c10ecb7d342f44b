#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

// Gives one test a fresh documents folder, config folder (user defaults, settings) and, on request,
// its own resources folder; puts everything back when it goes away. It also stops the status bar's
// clock for the rest of the program, so that grabs of a window taken a minute apart still match.
class TestEnvironment final
{
public:
    // By default the app's real resources folder is used (read-only).
    TestEnvironment();
    ~TestEnvironment();
    Q_DISABLE_COPY_MOVE(TestEnvironment)

    QString root() const { return m_dir.path(); }
    QString documents() const;
    QString config() const;

    // Points the resources folder at a fresh empty folder (or at a given one) and returns it.
    QString useEmptyResources();
    void useResources(const QString &path);

    static QString sourceResources();
    static QString fixtures();
    static QString buildDirectory();

    // Every value as an in-memory override of the information file (demo service addresses).
    static void overrideSettings(const QVariantMap &settings);

    // Writes a file (making its folders) under the given root.
    static bool writeFile(const QString &path, const QByteArray &bytes);

private:
    QTemporaryDir m_dir;
};
