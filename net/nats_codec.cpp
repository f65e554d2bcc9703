// The messaging server's text protocol, as far as a client of this game
// speaks it: no headers, no acknowledgement of each line (verbose off).
#include "net/nats_codec.h"

#include <algorithm>
#include <charconv>

namespace {

// Builds the lines a client sends and turns the server's byte stream into events, whatever pieces
// it arrives in. natsRead appends new bytes to reader.pending, takes one whole line or message at
// a time and erases what it has used at the end; an unfinished tail waits for the next call. A
// payload past the limit is counted down in reader.skipping instead of being stored. The same
// reader must therefore serve the whole connection, and once its problem is set, later calls
// return false at once.
constexpr std::string_view LineEnd = "\r\n";

// Runs of spaces and tabs count as one gap, so no word is empty. The words are views into the
// line's own storage and go stale when that changes.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
        if (at > start) out.push_back(line.substr(start, at - start));
    }
    return out;
}

bool sameWord(std::string_view word, std::string_view upper) {
    if (word.size() != upper.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

// The whole word has to be digits: "12x" stops from_chars early and "-1" does not parse as
// unsigned. The cap of 10 characters keeps the value at 9999999999 or less.
bool readSize(std::string_view word, std::size_t& size) {
    if (word.empty() || word.size() > 10) return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), size);
    return error == std::errc() && end == word.data() + word.size();
}

// The bytes of an over-long payload still to come, and its line end.
void skip(NatsReader& reader, std::string_view& bytes) {
    const std::size_t taken = std::min(reader.skipping, bytes.size());
    reader.skipping -= taken;
    bytes.remove_prefix(taken);
}

}  // namespace

std::string natsConnectLine(std::string_view clientName) {
    // Echo off: a client never gets back what it published itself.
    return "CONNECT {\"verbose\":false,\"pedantic\":false,\"tls_required\":false,\"name\":\"" +
           std::string(clientName) +
           "\",\"lang\":\"c++\",\"version\":\"1\",\"protocol\":1,\"echo\":false,\"headers\":false}" +
           std::string(LineEnd);
}

std::string natsSubLine(std::string_view subject, std::string_view sid) {
    return "SUB " + std::string(subject) + " " + std::string(sid) + std::string(LineEnd);
}

std::string natsUnsubLine(std::string_view sid) { return "UNSUB " + std::string(sid) + std::string(LineEnd); }

// The count covers the payload's bytes alone, not the closing line end: "hello" to a.b gives PUB
// a.b 5, then hello. A payload may thus hold line ends itself.
std::string natsPubLine(std::string_view subject, std::string_view payload) {
    return "PUB " + std::string(subject) + " " + std::to_string(payload.size()) + std::string(LineEnd) +
           std::string(payload) + std::string(LineEnd);
}

std::string natsPingLine() { return "PING\r\n"; }
std::string natsPongLine() { return "PONG\r\n"; }

bool natsSubjectValid(std::string_view subject) {
    if (subject.empty() || subject.size() > 256) return false;
    // True while the current token has no character yet, which refuses ".a" and "a..b" in the loop
    // and "a." at the return.
    bool tokenStart = true;
    for (char c : subject) {
        if (c == '.') {
            if (tokenStart) return false;
            tokenStart = true;
        } else if (c > ' ' && c <= '~') {
            tokenStart = false;
        } else {
            return false;
        }
    }
    return !tokenStart;
}

bool natsRead(NatsReader& reader, std::string_view bytes, std::vector<NatsEvent>& events) {
    if (!reader.problem.empty()) return false;
    if (reader.skipping > 0) {
        skip(reader, bytes);
        if (reader.skipping > 0) return true;
        events.push_back(reader.skipped);
    }
    reader.pending.append(bytes);
    std::size_t at = 0;
    while (true) {
        const std::string_view rest = std::string_view(reader.pending).substr(at);
        const std::size_t end = rest.find(LineEnd);
        if (end == std::string_view::npos) {
            if (rest.size() > NatsControlLimit) reader.problem = "a line of the server's runs past its limit";
            break;
        }
        if (end > NatsControlLimit) {
            reader.problem = "a line of the server's runs past its limit";
            break;
        }
        const std::string_view line = rest.substr(0, end);
        const std::vector<std::string_view> w = words(line);
        NatsEvent event;
        if (w.empty()) {
            reader.problem = "the server sent an empty line";
            break;
        }
        if (sameWord(w[0], "MSG")) {
            std::size_t size = 0;
            // The size is the last word in both forms: MSG a.b 1 5, or MSG a.b 1 r.x 5 with a
            // reply subject.
            if ((w.size() != 4 && w.size() != 5) || !readSize(w.back(), size)) {
                reader.problem = "the server sent a MSG line that does not read";
                break;
            }
            event.kind = NatsEvent::Kind::Msg;
            event.subject = std::string(w[1]);
            event.sid = std::string(w[2]);
            if (w.size() == 5) event.reply = std::string(w[3]);
            const std::size_t lineBytes = end + LineEnd.size();
            if (size > NatsPayloadLimit) {
                // Skipped as it comes; its event is told once it has gone by.
                event.tooLong = true;
                at += lineBytes;
                reader.skipped = event;
                // The line end after the payload is skipped too. With 70000 announced and 1000
                // bytes of it already in pending, 70002 becomes 69002, and later calls take those
                // off their bytes before appending any.
                reader.skipping = size + LineEnd.size();
                std::string_view after = std::string_view(reader.pending).substr(at);
                const std::size_t before = after.size();
                skip(reader, after);
                at += before - after.size();
                if (reader.skipping > 0) break;
                events.push_back(reader.skipped);
                continue;
            }
            // Here at still stands before the MSG line, so the line stays in pending and is parsed
            // again when more bytes come.
            if (rest.size() < lineBytes + size + LineEnd.size()) break;  // the payload is still on its way
            if (rest.substr(lineBytes + size, LineEnd.size()) != LineEnd) {
                reader.problem = "a payload of the server's does not end where its MSG line said";
                break;
            }
            event.payload = std::string(rest.substr(lineBytes, size));
            at += lineBytes + size + LineEnd.size();
            events.push_back(std::move(event));
            continue;
        }
        if (sameWord(w[0], "INFO")) {
            event.kind = NatsEvent::Kind::Info;
            event.text = std::string(line.substr(line.find(w[0]) + w[0].size()));
        } else if (sameWord(w[0], "PING") && w.size() == 1) {
            event.kind = NatsEvent::Kind::Ping;
        } else if (sameWord(w[0], "PONG") && w.size() == 1) {
            event.kind = NatsEvent::Kind::Pong;
        } else if (sameWord(w[0], "+OK") && w.size() == 1) {
            event.kind = NatsEvent::Kind::Ok;
        } else if (sameWord(w[0], "-ERR")) {
            event.kind = NatsEvent::Kind::Err;
            // Cut from the line rather than joined from the words, so the spacing inside the
            // server's message survives.
            event.text = std::string(line.substr(line.find(w[0]) + w[0].size()));
            if (!event.text.empty() && event.text.front() == ' ') event.text.erase(0, 1);
        } else {
            reader.problem = "the server sent a line that is none of its protocol's";
            break;
        }
        at += end + LineEnd.size();
        events.push_back(std::move(event));
    }
    // The erase waits until here because line, rest and the words are views into pending. Events
    // finished before a problem stay in the list even though the result is false.
    reader.pending.erase(0, at);
    return reader.problem.empty();
}
