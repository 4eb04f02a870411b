// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Desktop.h"

#include <signal.h>

#include <cstdio>

// Brings up Xvfb first, then the window manager on the display number the server reports, and
// polls until that manager has announced itself on the root window. The destructor ends both
// processes.
bool Desktop::start(const Env& base, const std::string& workDir, int index)
{
    const std::string tag = workDir + "/desktop" + std::to_string(index);
    m_xvfb = Child::spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                           "-dpi", "96", "-noreset"},
                          base, tag + "-xvfb.log");
    std::string number;
    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output; "99" becomes ":99" below.
    if (!m_xvfb || !m_xvfb->readLine(number, nowNs() + 15 * Second) || number.empty()) {
        std::fprintf(stderr, "Xvfb did not start (see %s-xvfb.log)\n", tag.c_str());
        return false;
    }
    m_display = ":" + number;
    Env env = base;
    env["DISPLAY"] = m_display;
    m_wm = Child::spawn({"icewm"}, env, tag + "-wm.log");
    const int64_t deadline = nowNs() + 15 * Second;
    while (nowNs() < deadline) {
        // xprop prints "window id" only once a window manager has set this property.
        if (capture({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, env, tag + "-xprop.log")
                .find("window id") != std::string::npos) {
            // Let the task bar and the first redraws settle.
            sleepNs(500 * Ms);
            return true;
        }
        sleepNs(50 * Ms);
    }
    std::fprintf(stderr, "the window manager did not start on %s\n", m_display.c_str());
    return false;
}

Desktop::~Desktop()
{
    // The manager goes before the server it is connected to; either pointer may be null after a
    // failed start.
    for (Child* child : {m_wm.get(), m_xvfb.get()}) {
        if (child) {
            child->kill(SIGTERM);
            child->reap();
        }
    }
}
