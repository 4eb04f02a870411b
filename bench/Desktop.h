// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A private X server with a real window manager, for the figures taken on xcb.

#include "Process.h"

class Desktop final {
public:
    // Starts Xvfb and icewm; logs go to workDir, tagged with index.
    bool start(const Env& base, const std::string& workDir, int index);
    ~Desktop();

    const std::string& display() const { return m_display; }

private:
    std::unique_ptr<Child> m_xvfb;
    std::unique_ptr<Child> m_wm;
    std::string m_display;
};
