// Opening item pages as a player does: from the push of the page onto the Crafting stack to its web
// view reporting the page loaded, for the first page after start (the engine starts then) and for
// later ones. Run by bench/launch on its display; prints one line per page.
#include "kit/FileSystemHelper.h"
#include "kit/KeyPath.h"
#include "platform/foundation/JSONReader.h"
#include "platform/foundation/Paths.h"
#include "platform/ui/kernel/Window.h"
#include "platform/ui/navigation/NavigationController.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebView.h"
#include "reference/ItemViewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int Pages = 8;

QVariantMap record(const QString &name)
{
    QFile file(FileSystemHelper::dataFilePathInBundleForName(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return KeyPath::dictionary(JSONReader::parse(file.readAll()).toMap(), QStringLiteral("data/item"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QTemporaryDir documents;
    Paths::setResourcesDirectory(QStringLiteral(SLB_BINARY_DIR "/resources"));
    Paths::setDocumentsDirectory(documents.path());
    const QVariantMap item = record(QStringLiteral("i_4.dat"));
    if (item.isEmpty()) {
        std::fprintf(stderr, "item-open: no sample item file\n");
        return 1;
    }

    Window window;
    auto *root = new ViewController;
    auto *navigation = new NavigationController(root, &window);
    navigation->view()->setGeometry(window.applicationFrame());
    window.addSubview(navigation->view());
    window.show();
    // As at the app's launch: the web engine's module loads after the window's first paint.
    WebEngineLoader::loadAfterFirstPaint(navigation->view());

    int opened = 0;
    QElapsedTimer clock;
    std::function<void()> open = [&] {
        auto *page = new ItemViewController;
        page->setItemDictionary(item);
        page->setNodeKey(QStringLiteral("Item"));
        clock.start();
        navigation->pushViewController(page, false);
        QObject::connect(page->itemWebView(), &WebView::didFinishLoad, page, [&, page] {
            const double milliseconds = clock.nsecsElapsed() / 1e6;
            std::printf("item page %d: %.1f ms\n", ++opened, milliseconds);
            std::fflush(stdout);
            QObject::disconnect(page->itemWebView(), &WebView::didFinishLoad, page, nullptr);
            navigation->popViewController(false);
            if (opened == Pages)
                QTimer::singleShot(200, &application, &QCoreApplication::quit);
            else
                QTimer::singleShot(200, &application, open);
        });
    };
    QTimer::singleShot(300, &application, open);
    return application.exec();
}
