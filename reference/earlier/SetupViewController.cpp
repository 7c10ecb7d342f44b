/*
 * Installs the bundled patches while its view loads, then fades the view out and reports to its
 * delegate. The work runs in order inside viewDidLoad: read the manifest, apply each patch, post
 * the notification, schedule the fade, store the setup flag. PatchManager remembers what was
 * applied, so later runs skip it.
 */
#include "reference/earlier/SetupViewController.h"

#include "kit/FileSystemHelper.h"
#include "kit/UIImage_Helper.h"
#include "platform/foundation/DelayedCall.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/kernel/PatternBackground.h"
#include "platform/ui/kernel/ViewAnimation.h"
#include "platform/zip/ZipArchive.h"
#include "reference/earlier/PatchManager.h"

namespace {
// The delay is in seconds but the duration in milliseconds; together they take about 1.3 seconds
// until didAnimateOut.
const double fadeDelaySeconds = 0.5;
const int fadeMilliseconds = 800;
} // namespace

SetupViewController::SetupViewController(QObject *parent) : ViewController(parent) {}

SetupViewController::~SetupViewController() = default;

void SetupViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    PatternBackground::apply(view(), UIImage_Helper::imageNamed(QStringLiteral("slbbg.png")));

    const QString manifestPath = FileSystemHelper::dataFilePathInBundleForName(
        QStringLiteral("PatchManifest"), QStringLiteral("plist"));
    const QVariant manifest = manifestPath.isNull() ? QVariant() : PropertyList::readFile(manifestPath);
    // A missing manifest, or one whose root is no list, leaves no patches; the screen still goes
    // on to fade.
    m_patches = manifest.typeId() == QMetaType::QVariantList ? manifest.toList() : QVariantList();
    for (const QVariant &name : std::as_const(m_patches))
        applyPatch(name);

    // Posted after the loop, so that listeners find the unpacked files in place.
    NotificationCenter::defaultCenter().postNotification(QStringLiteral("RefreshData"));

    DelayedCall::perform(this, QStringLiteral("fade"), fadeDelaySeconds, [this] {
        ViewAnimation::fade(
            view(), 1.0, 0.0, true, [this] { didAnimateOut(); }, fadeMilliseconds);
    });

    UserDefaults &defaults = UserDefaults::standardUserDefaults();
    defaults.setObject(true, QStringLiteral("HasSetup"));
    defaults.synchronize();
}

void SetupViewController::applyPatch(const QVariant &entry)
{
    // A name that is no text finds no archive and fails like a missing one.
    const QString name = entry.typeId() == QMetaType::QString ? entry.toString() : QString();
    if (!name.isEmpty() && PatchManager::hasAppliedPatch(name)) {
        Log::write(QStringLiteral("Patch %1 already applied").arg(name));
        return;
    }
    const QString archive =
        name.isEmpty() ? QString() : FileSystemHelper::dataFilePathInBundleForName(name, QString());
    const QString destination = FileSystemHelper::dataFilePathInDocuments(QString());
    // The filter is handed to the unpacking so that PatchManager decides which paths are
    // protected.
    const bool unpacked = ZipArchive::unzipFileAtPath(archive, destination, &PatchManager::isProtectedPath);
    Log::write(QStringLiteral("Starting to unzip patch: %1 to %2 - result %3")
                   .arg(archive.isNull() ? QStringLiteral("(null)") : archive, destination)
                   .arg(unpacked ? 1 : 0));
    // Only a successful patch is recorded; a failed one is tried again the next time this view
    // loads.
    if (unpacked)
        PatchManager::setAppliedPatch(name);
}

void SetupViewController::didAnimateOut()
{
    // The delegate may be unset by the time the fade ends.
    if (SetupViewControllerDelegate *delegate = m_delegate.get())
        delegate->setupViewControllerDelegateDidFinish(this);
}
