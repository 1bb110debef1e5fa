#pragma once
// Asks an X window's client whether it is answering: a _NET_WM_PING sent to the
// window comes back to the root window only once the client's event loop has
// handled it, which is how a window manager decides a window is not responding.
// Also closes the window the polite way (WM_DELETE_WINDOW).

#include <QString>

#include <cstdint>

struct xcb_connection_t;

class WindowPing
{
public:
    // display: ":N"; window: the id as xdotool prints it.
    WindowPing(const QString& display, const QString& window);
    ~WindowPing();
    WindowPing(const WindowPing&) = delete;
    WindowPing& operator=(const WindowPing&) = delete;

    bool isConnected() const { return m_connection != nullptr; }
    // Milliseconds until the client answers one ping; -1 when it has not answered
    // within timeoutMs. A late answer to an earlier ping is not counted.
    int roundTripMs(int timeoutMs);
    // Asks the client to close the window, as a window manager's close button does.
    void close();

private:
    uint32_t atom(const char* name);
    void sendProtocolMessage(uint32_t protocol, uint32_t data);

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_window = 0;
    uint32_t m_root = 0;
    uint32_t m_protocols = 0;
    uint32_t m_ping = 0;
    uint32_t m_delete = 0;
    uint32_t m_serial = 0;
};
