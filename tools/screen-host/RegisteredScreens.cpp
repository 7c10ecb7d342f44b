// Every screen the screen host can open: one include and one line in the table per screen. Use
// SLB_SCREEN(Class) for a screen made by its plain constructor, or {"Name", factory} for one that needs
// more ({"Name", factory, false, opened} for a root of its own, shown bare, with what runs as it opens).
// tst_ScreenHost opens every screen listed here.
#include "core/StoneholmViewController.h"
#include "forum/LoginViewController.h"
#include "forum/PWTopicsViewController.h"
#include "reference/CraftingMenuViewController.h"
#include "reference/DownloadViewController.h"
#include "reference/MenuViewController.h"
#include "reference/MobsViewController.h"
#include "reference/SeedViewController.h"
#include "reference/SkinTest.h"
#include "reference/StoneholmInventoryView.h"
#include "reference/Test.h"
#include "reference/ToolsViewController.h"
#include "servers/ServersViewController.h"
#include "tools/screen-host/ScreenRegistry.h"

const QList<ScreenRegistry::Entry> &ScreenRegistry::entries()
{
    static const QList<Entry> screens{
        SLB_SCREEN(CraftingMenuViewController),
        SLB_SCREEN(DownloadViewController),
        {QStringLiteral("MenuViewController"),
         []() -> ViewController * {
             auto *menu = new MenuViewController;
             menu->setTitle(QStringLiteral("Useful Info"));
             menu->setInfoFilename(QStringLiteral("Info.txt"));
             return menu;
         }},
        SLB_SCREEN(MobsViewController),
        SLB_SCREEN(SeedViewController),
        SLB_SCREEN(SkinTest),
        SLB_SCREEN(StoneholmInventoryView),
        SLB_SCREEN(Test),
        SLB_SCREEN(ToolsViewController),
        SLB_SCREEN(LoginViewController),
        SLB_SCREEN(PWTopicsViewController),
        // The earlier five-tab root, bare, with its announcement check as it opens.
        {QStringLiteral("StoneholmViewController"),
         []() -> ViewController * { return new StoneholmViewController; }, false,
         [](ViewController *root) { static_cast<StoneholmViewController *>(root)->checkForUpdate(); }},
        SLB_SCREEN(ServersViewController),
    };
    return screens;
}
