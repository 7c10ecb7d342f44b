// Every screen the screen host can open: one include and one line in the table per screen. Use
// SLB_SCREEN(Class) for a screen made by its plain constructor, or {"Name", factory} for one that needs
// more ({"Name", factory, false, opened} for a root of its own, shown bare, with what runs as it opens).
// tst_ScreenHost opens every screen listed here.
#include "core/StoneholmViewController.h"
#include "forum/LoginViewController.h"
#include "forum/PWTopicsViewController.h"
#include "reference/earlier/CraftingMenuViewController.h"
#include "reference/earlier/DownloadViewController.h"
#include "reference/earlier/MenuViewController.h"
#include "reference/earlier/MobsViewController.h"
#include "reference/earlier/SeedViewController.h"
#include "reference/earlier/SkinTest.h"
#include "reference/earlier/StoneholmInventoryView.h"
#include "reference/earlier/Test.h"
#include "reference/earlier/ToolsViewController.h"
#include "servers/earlier/ServersViewController.h"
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
