// The server over the browser's own WebSocket, for the page. The browser
// hands over what happens (open, a message, an error, the close) between
// two frames, while the frame loop sleeps; the callbacks only note it, and
// poll() passes it on, so the link above reads the same as on a desktop.
// The page cannot wait inside a poll: nothing arrives until the frame ends.
#include <emscripten/websocket.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "net/transport.h"

namespace {

// The most one frame carries; a longer send goes out in several.
constexpr std::size_t FrameBytes = 64 * 1024;

// A name or an address the URL takes as it is: letters, digits, dots and
// hyphens, or an IPv6 address in brackets. Anything else could make the
// URL point somewhere the player did not name.
bool plainHost(const std::string& host) {
    if (host.empty()) return false;
    if (host.front() == '[')
        return host.size() > 2 && host.back() == ']' &&
               std::all_of(host.begin() + 1, host.end() - 1,
                           [](unsigned char c) { return std::isxdigit(c) || c == ':'; });
    return std::all_of(host.begin(), host.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

class PageWebSocketTransport final : public Transport {
public:
    PageWebSocketTransport(const std::string& host, int port) {
        if (!emscripten_websocket_is_supported()) {
            close("this browser has no WebSocket");
            return;
        }
        if (!plainHost(host) || port < 1 || port > 65535) {
            close("the server's address \"" + host + "\" is no host name");
            return;
        }
        const std::string url = "ws://" + host + ":" + std::to_string(port) + "/";
        EmscriptenWebSocketCreateAttributes attributes;
        emscripten_websocket_init_create_attributes(&attributes);
        attributes.url = url.c_str();
        attributes.createOnMainThread = EM_TRUE;
        const EMSCRIPTEN_WEBSOCKET_T socket = emscripten_websocket_new(&attributes);
        if (socket <= 0) {
            close("the server could not be reached");
            return;
        }
        socket_ = socket;
        emscripten_websocket_set_onopen_callback(socket_, this, &PageWebSocketTransport::opened);
        emscripten_websocket_set_onmessage_callback(socket_, this, &PageWebSocketTransport::arrived);
        emscripten_websocket_set_onerror_callback(socket_, this, &PageWebSocketTransport::failed);
        emscripten_websocket_set_onclose_callback(socket_, this, &PageWebSocketTransport::closed);
    }
    ~PageWebSocketTransport() override {
        if (socket_ <= 0) return;
        // No callback may reach this transport once it is gone.
        emscripten_websocket_set_onopen_callback(socket_, nullptr, nullptr);
        emscripten_websocket_set_onmessage_callback(socket_, nullptr, nullptr);
        emscripten_websocket_set_onerror_callback(socket_, nullptr, nullptr);
        emscripten_websocket_set_onclose_callback(socket_, nullptr, nullptr);
        emscripten_websocket_close(socket_, 1000, "");
        emscripten_websocket_delete(socket_);
    }
    PageWebSocketTransport(const PageWebSocketTransport&) = delete;
    PageWebSocketTransport& operator=(const PageWebSocketTransport&) = delete;

    // `waitMs` is not waited: what comes arrives once the frame has ended.
    State poll(std::string& received, int /*waitMs*/) override {
        if (state_ == State::Open) writeAll();
        received.append(in_);
        in_.clear();
        return state_;
    }

    void send(std::string_view bytes) override {
        out_.append(bytes);
        if (state_ == State::Open) writeAll();
    }
    const std::string& problem() const override { return problem_; }

private:
    static EM_BOOL opened(int, const EmscriptenWebSocketOpenEvent*, void* user) {
        auto* self = static_cast<PageWebSocketTransport*>(user);
        if (self->state_ == State::Connecting) self->state_ = State::Open;
        return EM_TRUE;
    }
    static EM_BOOL arrived(int, const EmscriptenWebSocketMessageEvent* event, void* user) {
        auto* self = static_cast<PageWebSocketTransport*>(user);
        // A text frame's bytes end with a zero the browser adds.
        std::size_t count = event->numBytes;
        if (event->isText && count > 0 && event->data[count - 1] == 0) --count;
        self->in_.append(reinterpret_cast<const char*>(event->data), count);
        return EM_TRUE;
    }
    static EM_BOOL failed(int, const EmscriptenWebSocketErrorEvent*, void* user) {
        auto* self = static_cast<PageWebSocketTransport*>(user);
        self->close(self->state_ == State::Connecting ? "the server could not be reached"
                                                      : "the connection to the server broke");
        return EM_TRUE;
    }
    static EM_BOOL closed(int, const EmscriptenWebSocketCloseEvent* event, void* user) {
        auto* self = static_cast<PageWebSocketTransport*>(user);
        const bool never = self->state_ == State::Connecting;
        self->close(never ? "the server could not be reached"
                          : "the server closed the connection (" + std::to_string(event->code) + ")");
        return EM_TRUE;
    }

    void writeAll() {
        while (!out_.empty() && state_ == State::Open) {
            const std::size_t count = std::min(out_.size(), FrameBytes);
            if (emscripten_websocket_send_binary(socket_, out_.data(), static_cast<std::uint32_t>(count)) !=
                EMSCRIPTEN_RESULT_SUCCESS) {
                close("the connection to the server broke");
                return;
            }
            out_.erase(0, count);
        }
    }

    void close(std::string why) {
        if (problem_.empty()) problem_ = std::move(why);
        state_ = State::Closed;
    }

    EMSCRIPTEN_WEBSOCKET_T socket_ = 0;
    State state_ = State::Connecting;
    std::string in_, out_, problem_;
};

}  // namespace

std::unique_ptr<Transport> openWebSocketTransport(const std::string& host, int port) {
    return std::make_unique<PageWebSocketTransport>(host, port);
}
