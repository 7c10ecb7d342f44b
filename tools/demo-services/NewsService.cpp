/*
 * Builds the blog's pages as HTML strings, with no stored posts. A handler settles the language,
 * textsFor() supplies the wording, a page function fills it into markup, and htmlPage() wraps the
 * result with the shared style. The store, wiki and developer pages skip the first steps and pass
 * fixed English markup to htmlPage(). The pages link to one another, so the paths in the markup
 * must match the routes set up in install().
 */
#include "tools/demo-services/NewsService.h"

#include "tools/demo-services/DemoServices.h"

namespace {
const char *const PageStyle = R"(
body { margin: 0; background: #efe9e1; color: #2e211d; font: 14px/1.4 "DejaVu Sans", sans-serif; }
::-webkit-scrollbar { width: 0; }
header { background: linear-gradient(#5b4437, #2e211d); color: #f6efe6; padding: 14px 16px 12px; }
header h1 { margin: 0; font-size: 19px; letter-spacing: 0.5px; }
header p { margin: 2px 0 0; font-size: 12px; color: #d8c8b6; }
article { background: #fffdf9; margin: 12px; padding: 12px 14px; border-radius: 8px;
          box-shadow: 0 1px 3px rgba(46, 33, 29, 0.25); }
article h2 { margin: 0 0 2px; font-size: 16px; color: #5b2f1c; }
article h2 a { color: inherit; text-decoration: none; }
.date { font-size: 11px; color: #8a7768; margin-bottom: 6px; }
a { color: #8c3b17; }
.actions { margin-top: 8px; font-size: 13px; }
.actions a { display: inline-block; margin-right: 10px; padding: 3px 9px; border-radius: 11px;
             background: #efe2d3; text-decoration: none; }
footer { text-align: center; font-size: 11px; color: #8a7768; padding: 4px 12px 16px; }
)";

// The wording of both blog pages in one language. textsFor() fills it by position, and since the
// fields are all QString, a swapped entry would compile and show up in the wrong place. A new
// field needs its text at the same position in both languages.
struct Texts
{
    QString heading;
    QString tagline;
    QString firstTitle;
    QString firstDate;
    QString firstBody;
    QString secondTitle;
    QString secondDate;
    QString secondBody;
    QString secondMore;
    QString share;
    QString rate;
    QString write;
    QString readMore;
    QString elsewhere;
    QString devNotes;
    QString back;
};

// Anything but "de" gets the English texts, so there is no failing case for callers to handle.
Texts textsFor(const QString &language)
{
    if (language == QLatin1String("de"))
        return {"Aus der Werkstatt",
                "Neuigkeiten zum Lorebook",
                "Lorebook 1.0 ist da",
                "12. März",
                "Alle Rezepte, Kreaturen und Server jetzt in einer App. Danke an alle Tester!",
                "Die Basalthöhlen",
                "28. Februar",
                "Neue Blöcke aus der Tiefe: Glutbasalt, Aschenmoos und die Laterne der Schmiede.",
                "Die Schmiedelaterne leuchtet heller als jede Fackel und verträgt Regen. Man braucht "
                "dafür vier Glutbasalt und einen Kupferfaden.",
                "Teilen",
                "Bewerten",
                "Schreib uns",
                "Weiterlesen",
                "Das Stoneholm-Wiki",
                "Entwicklernotizen",
                "Zurück zu den Neuigkeiten"};
    return {"From the Workshop",
            "News about the Lorebook",
            "Lorebook 1.0 is out",
            "12 March",
            "Every recipe, creature and server in one app. Thanks to everyone who tested it!",
            "The Basalt Caverns",
            "28 February",
            "New blocks from the deep: ember basalt, ash moss and the smith's lantern.",
            "The smith's lantern shines brighter than any torch and does not mind the rain. It takes "
            "four ember basalt and one copper thread.",
            "Share",
            "Rate it",
            "Write to us",
            "Read more",
            "The Stoneholm wiki",
            "Developer notes",
            "Back to the news"};
}

// One arg() call fills the three places together, so a percent sign and digit inside the style or
// body is not taken for a placeholder. Title and body go in unescaped: the body must be finished
// markup, and a "<" meant as text must already be written as an entity.
QHttpServerResponse htmlPage(const QString &title, const QString &body)
{
    const QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                                        "<meta name=\"viewport\" content=\"width=device-width\">"
                                        "<title>%1</title><style>%2</style></head><body>%3</body></html>")
                             .arg(title, QString::fromUtf8(PageStyle), body);
    return QHttpServerResponse("text/html; charset=utf-8", html.toUtf8());
}

QString header(const Texts &texts)
{
    return QStringLiteral("<header><h1>%1</h1><p>%2</p></header>").arg(texts.heading, texts.tagline);
}

QHttpServerResponse tagPage(const DemoServices &services, const QString &language)
{
    const Texts t = textsFor(language);
    // The store link is built on baseUrl(), while the wiki and developer links name localhost with
    // the port. The post link has a path alone, so it stays on whatever host the page was loaded
    // from.
    const QString base = services.baseUrl().toString();
    const QString outside = QStringLiteral("http://localhost:%1").arg(services.port());
    // Each arg() binds to its own literal before the pieces are joined, so the numbers start again
    // at %1 in each block. In the second block %1 is the language and is used twice, for the title
    // link and for "Read more".
    const QString body =
        header(t) +
        QStringLiteral(
            "<article><h2>%1</h2><div class=\"date\">%2</div><p>%3</p>"
            "<div class=\"actions\"><a id=\"share\" href=\"#Share\">%4</a>"
            "<a id=\"store\" href=\"%5/store/app/stoneholm-lorebook\">%6</a>"
            "<a id=\"mail\" href=\"mailto:news@stoneholm.example?subject=Lorebook\">%7</a></div></article>")
            .arg(t.firstTitle, t.firstDate, t.firstBody, t.share, base, t.rate, t.write) +
        QStringLiteral(
            "<article><h2><a href=\"/blog/post/2/?lang=%1\">%2</a></h2><div class=\"date\">%3</div>"
            "<p>%4</p><div class=\"actions\"><a id=\"post\" href=\"/blog/post/2/?lang=%1\">%5</a>"
            "<a id=\"outside\" href=\"%6/outside/wiki\">%7</a></div></article>")
            .arg(language, t.secondTitle, t.secondDate, t.secondBody, t.readMore, outside, t.elsewhere) +
        QStringLiteral("<footer><a id=\"dev\" href=\"%1/dev/notes\">%2</a></footer>")
            .arg(outside, t.devNotes);
    return htmlPage(t.heading, body);
}

// Shows the second post, the one the tag page links to, with its longer text added.
QHttpServerResponse postPage(const QString &language)
{
    const Texts t = textsFor(language);
    const QString body =
        header(t) +
        QStringLiteral("<article><h2>%1</h2><div class=\"date\">%2</div><p>%3</p><p>%4</p>"
                       "<div class=\"actions\"><a href=\"#Share\">%5</a></div></article>"
                       "<footer><a id=\"back\" href=\"/blog/tagged/%6/?pro=1\">%7</a></footer>")
            .arg(t.secondTitle, t.secondDate, t.secondBody, t.secondMore, t.share, language, t.back);
    return htmlPage(t.secondTitle, body);
}

// Reduces the query to the two known languages: "lang=fr" or no "lang" gives "en". The result goes
// into the back link, where another value would lead to a 404.
QString languageOf(const QHttpServerRequest &request)
{
    return request.query().queryItemValue(QStringLiteral("lang")) == QLatin1String("de")
               ? QStringLiteral("de")
               : QStringLiteral("en");
}
} // namespace

void NewsService::install(DemoServices &services)
{
    // The handler keeps a reference to services and asks it for address and port at each request,
    // so services must outlive the route.
    services.route<QString>("/blog/tagged/<arg>/",
                            [&services](const QString &language, const QHttpServerRequest &) {
                                // Checked here because textsFor() would quietly answer
                                // "/blog/tagged/fr/" in English.
                                if (language != QLatin1String("en") && language != QLatin1String("de"))
                                    return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
                                return tagPage(services, language);
                            });
    // The post number is not looked at: "/blog/post/1/" shows the same post as "/blog/post/2/".
    services.route<QString>("/blog/post/<arg>/", [](const QString &, const QHttpServerRequest &request) {
        return postPage(languageOf(request));
    });
    services.route<QString>("/store/app/<arg>", [](const QString &, const QHttpServerRequest &) {
        return htmlPage("Stoneholm Lorebook",
                        "<header><h1>Stoneholm Lorebook</h1><p>Free</p></header>"
                        "<article><p>The companion for every Stoneholm player.</p></article>");
    });
    // As with the store page, the last path segment is free, so "/outside/wiki" and another name
    // give the same page.
    services.route<QString>("/outside/<arg>", [](const QString &, const QHttpServerRequest &) {
        return htmlPage("Stoneholm wiki",
                        "<header><h1>Stoneholm wiki</h1><p>Outside the blog</p></header>"
                        "<article><p>Blocks, creatures and recipes, written by players.</p></article>");
    });
    services.route<QString>("/dev/<arg>", [](const QString &, const QHttpServerRequest &) {
        return htmlPage("Developer notes", "<header><h1>Developer notes</h1><p>Work in progress</p></header>"
                                           "<article><p>Next up: the deep forges.</p></article>");
    });
}
