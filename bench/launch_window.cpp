// A bare window of the app's size that reports its first paint the way the app does, for the launch
// benchmark. Built twice: plain, and as the web-engine floor (the engine's attribute set and its
// library loaded, no web view made): what any app with a web view pays before its own work.
#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

#ifdef SLB_WEB_ENGINE_FLOOR
#include <QWebEngineView>
#endif

namespace {
class FirstPaintWindow final : public QWidget
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(
                stderr, "first paint %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stderr);
        }
        return QWidget::event(event);
    }

private:
    bool m_reported = false;
};
} // namespace

int main(int argc, char *argv[])
{
#ifdef SLB_WEB_ENGINE_FLOOR
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    QApplication application(argc, argv);
#ifdef SLB_WEB_ENGINE_FLOOR
    // Touched, so that the engine's library stays linked; no view is made.
    const QMetaObject *volatile engine = &QWebEngineView::staticMetaObject;
    (void)engine;
#endif
    FirstPaintWindow window;
    window.resize(320, 480);
    window.show();
    return application.exec();
}
