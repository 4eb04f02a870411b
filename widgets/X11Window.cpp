// SPDX-FileCopyrightText: 2026 Brevix setup simulator developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/X11Window.h"

#include <QGuiApplication>
#include <QHash>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static QHash<QByteArray, xcb_atom_t> atoms;
    const QByteArray key(name);
    auto found = atoms.constFind(key);
    if (found != atoms.constEnd())
        return *found;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    atoms.insert(key, value);
    return value;
}

// The native window of a window the toolkit has created, or none.
xcb_window_t nativeWindow(QWindow* window)
{
    return window && window->handle() ? xcb_window_t(window->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}

std::vector<uint32_t> readCardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type)
{
    std::vector<uint32_t> values;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1024), nullptr);
    if (reply && reply->format == 32 && reply->type == type) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

void writeCardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                    const std::vector<uint32_t>& values)
{
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, type, 32, uint32_t(values.size()),
                        values.data());
}

// An event to the root window, where window managers take requests (EWMH)
// and synthetic notifications (ICCCM). The server takes 32 bytes of every
// event sent, more than some events' structures hold (an UnmapNotify's 16):
// the rest goes as zeros.
template <typename Event> void sendToRoot(xcb_connection_t* c, const Event& event)
{
    char bytes[32] = {};
    static_assert(sizeof(Event) <= sizeof(bytes), "an event is at most 32 bytes");
    std::memcpy(bytes, &event, sizeof(Event));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   bytes);
}

// Runs `requests` with the toolkit's connection and the window's native id
// and sends them at once; does nothing, and returns false, without an X
// server or before the toolkit has created the window.
template <typename Requests> bool onNativeWindow(QWindow* window, Requests&& requests)
{
    xcb_connection_t* c = connection();
    const xcb_window_t id = nativeWindow(window);
    if (!c || !id)
        return false;
    requests(c, id);
    xcb_flush(c);
    return true;
}

} // namespace

bool X11Window::isAvailable()
{
    return connection() != nullptr;
}

void X11Window::setSkipTaskbar(QWindow* window)
{
    onNativeWindow(window, [window](xcb_connection_t* c, xcb_window_t id) {
        const xcb_atom_t state = atom(c, "_NET_WM_STATE");
        std::vector<uint32_t> atoms = readCardinals(c, id, state, XCB_ATOM_ATOM);
        for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
            const xcb_atom_t wanted = atom(c, name);
            if (std::find(atoms.begin(), atoms.end(), wanted) == atoms.end())
                atoms.push_back(wanted);
        }
        // On a withdrawn window the property is the client's to set; on a mapped
        // one the window manager is asked (_NET_WM_STATE_ADD) as well.
        writeCardinals(c, id, state, XCB_ATOM_ATOM, atoms);
        if (window->isExposed()) {
            xcb_client_message_event_t message{};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = id;
            message.type = state;
            message.data.data32[0] = 1;
            message.data.data32[1] = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
            message.data.data32[2] = atom(c, "_NET_WM_STATE_SKIP_PAGER");
            message.data.data32[3] = 1;
            sendToRoot(c, message);
        }
    });
}

void X11Window::setIconName(QWindow* window, const QString& name)
{
    onNativeWindow(window, [&name](xcb_connection_t* c, xcb_window_t id) {
        const QByteArray utf8 = name.toUtf8();
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom(c, "_NET_WM_ICON_NAME"),
                            atom(c, "UTF8_STRING"), 8, uint32_t(utf8.size()), utf8.constData());
        // The old property in the same encoding, as the toolkit writes WM_NAME.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_ICON_NAME, atom(c, "UTF8_STRING"), 8,
                            uint32_t(utf8.size()), utf8.constData());
    });
}

void X11Window::setNoCompositorShadow(QWindow* window)
{
    onNativeWindow(window, [](xcb_connection_t* c, xcb_window_t id) {
        // A frame of its own, with no room for a shadow: mutter, and picom's
        // usual configuration, draw none around such a window.
        writeCardinals(c, id, atom(c, "_GTK_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, {0, 0, 0, 0});
        // picom and compton where they follow the window's own wish.
        writeCardinals(c, id, atom(c, "_COMPTON_SHADOW"), XCB_ATOM_CARDINAL, {0});
    });
}

void X11Window::withdraw(QWindow* window)
{
    onNativeWindow(window, [](xcb_connection_t* c, xcb_window_t id) {
        xcb_unmap_window(c, id);
        // ICCCM 4.1.4: a synthetic UnmapNotify to the root, so that the window
        // manager withdraws an iconic window too.
        xcb_unmap_notify_event_t notify{};
        notify.response_type = XCB_UNMAP_NOTIFY;
        notify.event = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        notify.window = id;
        notify.from_configure = 0;
        sendToRoot(c, notify);
    });
}

void X11Window::map(QWindow* window)
{
    onNativeWindow(window, [window](xcb_connection_t* c, xcb_window_t id) {
        clearIconicHint(window);
        setSkipTaskbar(window);
        xcb_map_window(c, id);
    });
}

void X11Window::clearIconicHint(QWindow* window)
{
    onNativeWindow(window, [](xcb_connection_t* c, xcb_window_t id) {
        // WM_HINTS: flags, input, initial state, ...; StateHint is flag 2.
        constexpr uint32_t StateHint = 1u << 1;
        constexpr uint32_t NormalState = 1;
        std::vector<uint32_t> hints = readCardinals(c, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
        if (hints.size() < 3 || !(hints[0] & StateHint) || hints[2] == NormalState)
            return;
        hints[2] = NormalState;
        writeCardinals(c, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, hints);
    });
}

bool X11Window::startMove(QWindow* window, QPoint pressed)
{
    return onNativeWindow(window, [window, pressed](xcb_connection_t* c, xcb_window_t id) {
        const qreal ratio = window->devicePixelRatio();
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = atom(c, "_NET_WM_MOVERESIZE");
        message.data.data32[0] = uint32_t(qRound(pressed.x() * ratio));
        message.data.data32[1] = uint32_t(qRound(pressed.y() * ratio));
        message.data.data32[2] = 8; // _NET_WM_MOVERESIZE_MOVE
        message.data.data32[3] = 1; // the left button
        message.data.data32[4] = 1; // from a normal application
        // The window manager grabs the pointer for the move: the program lets go of it.
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        sendToRoot(c, message);
    });
}
