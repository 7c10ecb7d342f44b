#pragma once

#include "platform/ui/kernel/DelegatePointer.h"
#include "platform/ui/kernel/ViewController.h"
#include "reference/earlier/SetupViewControllerDelegate.h"

#include <QVariantList>

// Unpacks every content patch of the manifest "PatchManifest" not applied before into the documents
// folder when its view loads, announces "RefreshData", then fades out and tells its delegate.
class SetupViewController final : public ViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SetupViewController)

public:
    explicit SetupViewController(QObject *parent = nullptr);
    ~SetupViewController() override;

    // The manifest as read: the archives' full resource names, in the order they are applied.
    QVariantList patches() const { return m_patches; }
    void setPatches(const QVariantList &patches) { m_patches = patches; }

    SetupViewControllerDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(SetupViewControllerDelegate *delegate) { m_delegate = delegate; }

    // The end of the fade.
    void didAnimateOut();

protected:
    void viewDidLoad() override;

private:
    void applyPatch(const QVariant &name);

    QVariantList m_patches;
    DelegatePointer<SetupViewControllerDelegate> m_delegate;
};
