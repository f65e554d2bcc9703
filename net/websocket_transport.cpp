// The server over a WebSocket, with libwebsockets: one context of its own
// for each connection, serviced without waiting from poll().
#include <libwebsockets.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "net/transport.h"

namespace {

// The most one frame carries; a longer send goes out in several.
constexpr std::size_t FrameBytes = 64 * 1024;

// Carries the byte stream as binary WebSocket messages, driven by libwebsockets callbacks. The
// constructor creates a context that holds this object as its user pointer and starts the
// connection. From then on poll services the context, and the callbacks run inside that call,
// changing state_, filling in_ and emptying out_. poll then hands in_ to the caller, so no locking
// is needed as long as one thread uses the object.
class WebSocketTransport final : public Transport {
public:
    WebSocketTransport(const std::string& host, int port) : host_(host) {
        // libwebsockets' own notices would go to standard error: a person
        // reads this game's, and hears of a failure from problem().
        lws_set_log_level(0, nullptr);
        protocols_[0].name = "lexitura";
        protocols_[0].callback = &WebSocketTransport::callback;
        lws_context_creation_info info;
        std::memset(&info, 0, sizeof info);
        info.port = CONTEXT_PORT_NO_LISTEN;
        info.protocols = protocols_;
        info.gid = static_cast<gid_t>(-1);
        info.uid = static_cast<uid_t>(-1);
        info.user = this;
        context_ = lws_create_context(&info);
        if (context_ == nullptr) {
            close("the network could not be started");
            return;
        }
        lws_client_connect_info connect;
        std::memset(&connect, 0, sizeof connect);
        connect.context = context_;
        connect.address = host_.c_str();
        connect.port = port;
        connect.path = "/";
        connect.host = host_.c_str();
        connect.origin = host_.c_str();
        connect.ssl_connection = 0;
        connect.pwsi = &wsi_;
        // The error callback may already have run inside the connect call and closed the stream
        // with a more exact reason.
        if (lws_client_connect_via_info(&connect) == nullptr && state_ != State::Closed)
            close("the server could not be reached");
    }
    ~WebSocketTransport() override {
        // Destroying the context can still call back into this object, which works because the
        // members outlive the destructor's body.
        if (context_ != nullptr) lws_context_destroy(context_);
    }
    // The context keeps pointers to this object and to protocols_, so a copy would share a context
    // that calls back into the original.
    WebSocketTransport(const WebSocketTransport&) = delete;
    WebSocketTransport& operator=(const WebSocketTransport&) = delete;

    State poll(std::string& received, int waitMs) override {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (true) {
            if (state_ != State::Closed && context_ != nullptr) lws_service(context_, -1);  // -1: never waits
            // Only arriving bytes or a close end the wait early; a connection that merely opens
            // does not. With waitMs at 0 the loop makes a single pass.
            const bool happened = !in_.empty() || state_ == State::Closed;
            // Bytes are handed over before the state is returned, so what came just ahead of a
            // close is not lost.
            received.append(in_);
            in_.clear();
            if (happened || std::chrono::steady_clock::now() >= until) return state_;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void send(std::string_view bytes) override {
        out_.append(bytes);
        // Before the connection opens the bytes only queue up; the established callback asks for
        // the first write.
        if (state_ == State::Open && wsi_ != nullptr) lws_callback_on_writable(wsi_);
    }
    const std::string& problem() const override { return problem_; }

private:
    static int callback(lws* wsi, lws_callback_reasons reason, void* /*user*/, void* in, std::size_t length) {
        auto* self = static_cast<WebSocketTransport*>(lws_context_user(lws_get_context(wsi)));
        if (self == nullptr) return 0;
        switch (reason) {
            case LWS_CALLBACK_CLIENT_ESTABLISHED:
                self->state_ = State::Open;
                self->wsi_ = wsi;
                if (!self->out_.empty()) lws_callback_on_writable(wsi);
                break;
            case LWS_CALLBACK_CLIENT_RECEIVE:
                self->in_.append(static_cast<const char*>(in), length);
                break;
            case LWS_CALLBACK_CLIENT_WRITEABLE:
                return self->writeSome(wsi);
            case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
                // The library's explanation may be null, and is then left out.
                self->close(std::string("the server could not be reached") +
                            (in != nullptr ? std::string(": ") + static_cast<const char*>(in) : std::string()));
                self->wsi_ = nullptr;
                break;
            case LWS_CALLBACK_CLIENT_CLOSED:
                self->close("the server closed the connection");
                self->wsi_ = nullptr;
                break;
            default:
                break;
        }
        return 0;
    }

    // Sends one frame for each writable callback, as libwebsockets expects, and asks for another
    // callback while bytes remain. 150000 queued bytes go out as 65536, 65536 and 18928.
    int writeSome(lws* wsi) {
        if (out_.empty()) return 0;
        const std::size_t count = std::min(out_.size(), FrameBytes);
        // lws_write puts the frame header in the LWS_PRE bytes before the payload, so that room
        // must exist in the buffer.
        frame_.assign(LWS_PRE + count, 0);
        std::memcpy(frame_.data() + LWS_PRE, out_.data(), count);
        if (lws_write(wsi, frame_.data() + LWS_PRE, count, LWS_WRITE_BINARY) < static_cast<int>(count)) {
            close("the connection to the server broke");
            // A nonzero return tells libwebsockets to drop the connection; the closed callback
            // that follows leaves the reason recorded here in place.
            return -1;
        }
        out_.erase(0, count);
        if (!out_.empty()) lws_callback_on_writable(wsi);
        return 0;
    }

    void close(std::string why) {
        if (problem_.empty()) problem_ = std::move(why);
        state_ = State::Closed;
    }

    std::string host_;
    // The second, zeroed entry ends the list for libwebsockets.
    lws_protocols protocols_[2] = {};
    lws_context* context_ = nullptr;
    lws* wsi_ = nullptr;
    State state_ = State::Connecting;
    std::string in_, out_, problem_;
    std::vector<unsigned char> frame_;
};

}  // namespace

std::unique_ptr<Transport> openWebSocketTransport(const std::string& host, int port) {
    return std::make_unique<WebSocketTransport>(host, port);
}
