#pragma once

class DemoServices;

// The connectivity probe page: a plain page that answers every GET.
class ProbeService final
{
public:
    ProbeService() = delete;

    static void install(DemoServices &services);
};
