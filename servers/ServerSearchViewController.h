#pragma once

#include "kit/PWFormViewController.h"
#include "platform/ui/kernel/DelegatePointer.h"
#include "servers/ServerListViewControllerDelegate.h"

#include <QVariantMap>

#include <memory>

namespace Ui {
class ServerSearchView;
}
class ImageView;
class Switch;

// The small form that narrows the Servers tab's lists by a name text and by whitelist. "Search Now"
// hands the search parameters to the receiver (the list), which closes the form.
class ServerSearchViewController final : public PWFormViewController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerSearchViewController)

public:
    explicit ServerSearchViewController(QObject *parent = nullptr);
    ~ServerSearchViewController() override;

    // The receiver of the search; not owned. (The form's own delegate hears of the keyboard.)
    ServerListViewControllerDelegate *searchDelegate() const { return m_searchDelegate.get(); }
    void setSearchDelegate(ServerListViewControllerDelegate *delegate) { m_searchDelegate = delegate; }

    // Null until the view has loaded.
    TextField *nameField() const;
    Switch *whitelistSwitch() const;
    Switch *rightsSwitch() const;
    Switch *modsSwitch() const;
    ImageView *imageView() const;

    // "term" (the name, unless it is empty or exactly "Any") and "whitelist".
    QVariantMap searchParams() const;
    void searchPressed(QObject *sender);

    void textFieldDidBeginEditing(TextField *textField) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::unique_ptr<Ui::ServerSearchView> m_ui;
    DelegatePointer<ServerListViewControllerDelegate> m_searchDelegate;
};
