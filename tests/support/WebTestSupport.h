#pragma once

#include "platform/web/WebView.h"

#include <QApplication>
#include <QTcpServer>
#include <QtTest>

#include <unistd.h>

// Helpers for tests that show web views.
namespace WebTestSupport {

// The script's result, waiting for it on the main loop.
inline QVariant evaluate(WebView &view, const QString &script)
{
    QVariant result;
    bool done = false;
    view.evaluateJavaScript(script, [&](const QVariant &value) {
        result = value;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }))
        return QStringLiteral("<no result>");
    return result;
}

// A tap with the mouse in the middle of the element, as a player's: the engine lets some links
// (mail links) go only on a real tap.
inline bool tapElement(WebView &view, const QString &id)
{
    const QVariantList box =
        evaluate(view,
                 QStringLiteral("(function () { var e = document.getElementById('%1'); e.scrollIntoView();"
                                " var r = e.getBoundingClientRect(); return [r.left + r.width / 2,"
                                " r.top + r.height / 2]; })()")
                     .arg(id))
            .toList();
    QWidget *input = view.inputWidget();
    if (box.size() != 2 || !input)
        return false;
    const QPoint point(qRound(box.at(0).toDouble()), qRound(box.at(1).toDouble()));
    QTest::mouseClick(input, Qt::LeftButton, {}, point);
    return true;
}

// A loopback port nothing listens on.
inline quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

} // namespace WebTestSupport

// main() of a test that shows web views: the engine draws through the GL context shared from the
// application object's start, and as root (CI containers) the engine's sandbox cannot start.
#define SLB_WEB_TEST_MAIN(TestObject)                                                                        \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        if (geteuid() == 0)                                                                                  \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                                     \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                          \
        QApplication app(argc, argv);                                                                        \
        TestObject testObject;                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&testObject, argc, argv);                                                        \
    }
