#pragma once

class DemoServices;

// The maker's status service: the visual broadcast ("visualbroadcast.php"), the text broadcast
// ("broadcast.php") and the promotional pictures ("/vbc/<name>"). The base address names one
// scenario for each broadcast, "/broadcasts/<visual>/<text>/":
//   visual: none, lantern, forge (after a second), notjson, wrongtypes, notimage, missing, error;
//   text: off, message, okonly, cancelonly, nobuttons, badge, keys, notjson, error.
class StatusService final
{
public:
    StatusService() = delete;

    static void install(DemoServices &services);
};
