#pragma once

class DemoServices;

// The maker's news blog: the page of posts tagged with a language ("/blog/tagged/en/"), a single
// post, the store page, and a page outside the blog for the in-app browser.
class NewsService final
{
public:
    NewsService() = delete;

    static void install(DemoServices &services);
};
