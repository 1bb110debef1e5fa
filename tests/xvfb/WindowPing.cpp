/*
 * Talks to one window over an xcb connection of its own. The constructor connects, looks up the
 * atoms and selects events on the root window; a round trip then sends a numbered ping and reads
 * events until that number comes back. A failed connection leaves m_connection null, which the
 * public methods check before they send.
 */
#include "WindowPing.h"

#include <QElapsedTimer>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>

WindowPing::WindowPing(const QString& display, const QString& window) : m_window(window.toUInt())
{
    xcb_connection_t* connection = xcb_connect(display.toLatin1().constData(), nullptr);
    // xcb_connect returns an object even on failure, and that object still has to be released.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_protocols = atom("WM_PROTOCOLS");
    m_ping = atom("_NET_WM_PING");
    m_delete = atom("WM_DELETE_WINDOW");
    // The answer is sent to the root window; clients differ in the mask they send it with.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
}

WindowPing::~WindowPing()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

uint32_t WindowPing::atom(const char* name)
{
    // The 0 has the server create a name it does not know yet. The reply is allocated by xcb and
    // freed here; a failed request gives atom 0.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const uint32_t value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

void WindowPing::sendProtocolMessage(uint32_t protocol, uint32_t data)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = m_window;
    event.type = m_protocols;
    event.data.data32[0] = protocol;
    event.data.data32[1] = data; // the timestamp field; the client copies it into its answer
    event.data.data32[2] = m_window;
    // With an empty event mask the server delivers to the client that created the window, whatever
    // events it selected.
    xcb_send_event(m_connection, 0, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
}

int WindowPing::roundTripMs(int timeoutMs)
{
    if (!m_connection)
        return -1;
    const uint32_t serial = ++m_serial;
    QElapsedTimer clock;
    clock.start();
    sendProtocolMessage(m_ping, serial);
    for (;;) {
        // Empty xcb's own queue before sleeping: an event already read from the socket would not
        // wake poll().
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            bool answered = false;
            // The top bit marks an event sent by another client, so it is masked off before
            // comparing.
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                answered = message->window == m_root && message->data.data32[0] == m_ping &&
                           message->data.data32[1] == serial;
            }
            std::free(event);
            if (answered)
                return int(clock.elapsed());
        }
        // Other events use up the same allowance: with a timeout of 10000 and 9990 ms gone, the
        // next sleep lasts at most 10 ms.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(m_connection))
            return -1;
        pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&fd, 1, int(left));
    }
}

void WindowPing::close()
{
    if (m_connection)
        sendProtocolMessage(m_delete, 0);
}
