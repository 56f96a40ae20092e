/*
 * Turns typed values into length-prefixed frames and back, and cuts a received byte stream into
 * frames. A writer appends fields in call order and Finish fills in the length. A reader must ask
 * for the same fields in the same order, because apart from property values no field carries a
 * type tag. Reading past the end of a body throws ProtocolError. The last functions turn property
 * values and disconnect causes into text and evaluate the lobby filter.
 */
#include "platform/room/RoomProtocol.h"

#include <cstring>

namespace Halvrek::Room {

FrameWriter& FrameWriter::I32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
}

FrameWriter& FrameWriter::Text(const std::string& v) {
    if (v.size() > MaxTextBytes) throw ProtocolError("text too long");
    I32(static_cast<int32_t>(v.size()));
    bytes_.insert(bytes_.end(), v.begin(), v.end());
    return *this;
}

FrameWriter& FrameWriter::Bytes(const std::vector<uint8_t>& v) {
    // Half the frame limit leaves room for the operation code and the fields around the payload;
    // TakeFrames refuses a frame above the full limit.
    if (v.size() > MaxFrameBytes / 2) throw ProtocolError("payload too long");
    I32(static_cast<int32_t>(v.size()));
    bytes_.insert(bytes_.end(), v.begin(), v.end());
    return *this;
}

FrameWriter& FrameWriter::Props(const Properties& v) {
    I32(static_cast<int32_t>(v.size()));
    for (const auto& [key, value] : v) {
        Text(key);
        // The variant's index is the type tag, so the order of its alternatives is part of the
        // wire form and must stay bool, int32, float, string to fit cases 0 to 3 in
        // FrameReader::Props.
        U8(static_cast<uint8_t>(value.index()));
        if (const bool* b = std::get_if<bool>(&value)) U8(*b ? 1 : 0);
        else if (const int32_t* i = std::get_if<int32_t>(&value)) I32(*i);
        else if (const float* f = std::get_if<float>(&value)) {
            uint32_t raw = 0;
            // Carries the float's bits unchanged; a numeric cast would cut 0.5 to 0.
            std::memcpy(&raw, f, 4);
            I32(static_cast<int32_t>(raw));
        } else Text(std::get<std::string>(value));
    }
    return *this;
}

FrameWriter& FrameWriter::Options(const RoomOptions& v) {
    U8(v.IsVisible ? 1 : 0).U8(v.IsOpen ? 1 : 0).I32(v.MaxPlayers).I32(v.PlayerTtlMs).Props(v.CustomRoomProperties);
    I32(static_cast<int32_t>(v.CustomRoomPropertiesForLobby.size()));
    for (const std::string& k : v.CustomRoomPropertiesForLobby) Text(k);
    return Text(v.Plugin);
}

FrameWriter& FrameWriter::Player(const RoomPlayer& v) {
    return I32(v.ActorNumber).U8(v.IsInactive ? 1 : 0).Text(v.UserId).Text(v.NickName).Props(v.CustomProperties);
}

std::vector<uint8_t> FrameWriter::Finish() {
    // The constructor reserved the first four bytes, and the length does not count them: a frame
    // with an operation code and no fields is 5 bytes long and gets length 1. The buffer is moved
    // out, so a writer is finished once.
    const auto n = static_cast<uint32_t>(bytes_.size() - 4);
    for (int i = 0; i < 4; ++i) bytes_[static_cast<size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
    return std::move(bytes_);
}

void FrameReader::Need(size_t n) const {
    // at_ never passes the end, so this subtraction cannot wrap, while at_ + n could for a huge n.
    if (body_.size() - at_ < n) throw ProtocolError("frame ends early");
}

uint8_t FrameReader::U8() {
    Need(1);
    return body_[at_++];
}

int32_t FrameReader::I32() {
    Need(4);
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(body_[at_++]) << (8 * i);
    return static_cast<int32_t>(u);
}

std::string FrameReader::Text() {
    const int32_t n = I32();
    // The sign is tested before the cast, which would turn -1 into a huge size.
    if (n < 0 || static_cast<size_t>(n) > MaxTextBytes) throw ProtocolError("bad text length");
    Need(static_cast<size_t>(n));
    std::string s(body_.begin() + static_cast<std::ptrdiff_t>(at_), body_.begin() + static_cast<std::ptrdiff_t>(at_) + n);
    at_ += static_cast<size_t>(n);
    return s;
}

std::vector<uint8_t> FrameReader::Bytes() {
    const int32_t n = I32();
    if (n < 0) throw ProtocolError("bad payload length");
    // Bounds the length by what is left of the body before any memory is taken for it.
    Need(static_cast<size_t>(n));
    std::vector<uint8_t> b(body_.begin() + static_cast<std::ptrdiff_t>(at_), body_.begin() + static_cast<std::ptrdiff_t>(at_) + n);
    at_ += static_cast<size_t>(n);
    return b;
}

Properties FrameReader::Props() {
    const int32_t n = I32();
    if (n < 0 || n > 1024) throw ProtocolError("bad property count");
    Properties props;
    for (int32_t i = 0; i < n; ++i) {
        // A key that comes twice keeps its last value.
        std::string key = Text();
        switch (U8()) {
            case 0: props[key] = U8() != 0; break;
            case 1: props[key] = I32(); break;
            case 2: {
                const auto raw = static_cast<uint32_t>(I32());
                float f = 0;
                std::memcpy(&f, &raw, 4);
                props[key] = f;
                break;
            }
            case 3: props[key] = Text(); break;
            default: throw ProtocolError("bad property type");
        }
    }
    return props;
}

RoomOptions FrameReader::Options() {
    RoomOptions o;
    o.IsVisible = U8() != 0;
    o.IsOpen = U8() != 0;
    o.MaxPlayers = I32();
    o.PlayerTtlMs = I32();
    o.CustomRoomProperties = Props();
    const int32_t n = I32();
    if (n < 0 || n > 64) throw ProtocolError("bad lobby key count");
    for (int32_t i = 0; i < n; ++i) o.CustomRoomPropertiesForLobby.push_back(Text());
    o.Plugin = Text();
    return o;
}

RoomPlayer FrameReader::Player() {
    RoomPlayer p;
    p.ActorNumber = I32();
    p.IsInactive = U8() != 0;
    p.UserId = Text();
    p.NickName = Text();
    p.CustomProperties = Props();
    return p;
}

// Frames may arrive in pieces or several at once. With 12 bytes buffered, a frame of length 3
// takes 7; if the other 5 begin a frame of length 6, they stay in the buffer for the next call.
void TakeFrames(std::vector<uint8_t>& buffer, std::vector<std::vector<uint8_t>>& frames) {
    size_t at = 0;
    while (buffer.size() - at >= 4) {
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i) n |= static_cast<uint32_t>(buffer[at + static_cast<size_t>(i)]) << (8 * i);
        // Zero is refused because a frame holds at least its operation code. When this throws, the
        // buffer is unchanged, but frames found earlier in the call are already in the output.
        if (n == 0 || n > MaxFrameBytes) throw ProtocolError("bad frame length");
        if (buffer.size() - at - 4 < n) break;
        frames.emplace_back(buffer.begin() + static_cast<std::ptrdiff_t>(at + 4),
                            buffer.begin() + static_cast<std::ptrdiff_t>(at + 4 + n));
        at += 4 + n;
    }
    buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(at));
}

// A float comes out with six decimals, so 0.5 gives "0.500000".
std::string PropertyText(const PropertyValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    if (const int32_t* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return std::to_string(*f);
    return std::get<std::string>(value);
}

const char* DisconnectCauseName(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None: return "None";
        case DisconnectCause::Exception: return "Exception";
        case DisconnectCause::ServerTimeout: return "ServerTimeout";
        case DisconnectCause::ClientTimeout: return "ClientTimeout";
        case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
        case DisconnectCause::DisconnectByServerReasonUnknown: return "DisconnectByServerReasonUnknown";
        case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
        case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    }
    return "Unknown";
}

// Reads clauses of key, operator and integer joined by AND, with spaces between all words. Two
// clauses make 7 words, and (7 + 1) % 4 is 0. An unreadable filter and a mismatch both return
// false; parsed tells them apart. An empty filter counts as unreadable.
bool MatchesSqlFilter(const std::string& filter, const Properties& lobby, bool* parsed) {
    std::vector<std::string> words;
    for (size_t i = 0; i < filter.size();) {
        while (i < filter.size() && filter[i] == ' ') ++i;
        size_t j = i;
        while (j < filter.size() && filter[j] != ' ') ++j;
        if (j > i) words.push_back(filter.substr(i, j - i));
        i = j;
    }
    if (parsed) *parsed = false;
    if (words.size() < 3 || (words.size() + 1) % 4 != 0) return false;
    bool all = true;
    for (size_t w = 0; w < words.size(); w += 4) {
        if (w > 0 && words[w - 1] != "AND") return false;
        const std::string& op = words[w + 1];
        int64_t n = 0;
        try {
            size_t used = 0;
            n = std::stoll(words[w + 2], &used);
            // stoll stops at the first character it cannot use, so "12x" would pass as 12 without
            // this check.
            if (used != words[w + 2].size()) return false;
        } catch (const std::exception&) {
            return false;
        }
        if (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">=") return false;
        const auto it = lobby.find(words[w]);
        const int32_t* v = it == lobby.end() ? nullptr : std::get_if<int32_t>(&it->second);
        // A missing key or a value that is not an int32 fails the match, even for !=. The loop
        // goes on so that the later clauses are still checked for form.
        if (v == nullptr) { all = false; continue; }
        const int64_t x = *v;
        const bool ok = op == "==" ? x == n : op == "!=" ? x != n : op == "<" ? x < n : op == "<=" ? x <= n : op == ">" ? x > n : x >= n;
        all = all && ok;
    }
    if (parsed) *parsed = true;
    return all;
}

}  // namespace Halvrek::Room
