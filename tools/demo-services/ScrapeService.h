#pragma once

class DemoServices;

// The earlier ranked server list, "/scrape.php?page=N": three pages of twelve invented servers,
// then empty pages.
class ScrapeService final
{
public:
    ScrapeService() = delete;

    static void install(DemoServices &services);
};
