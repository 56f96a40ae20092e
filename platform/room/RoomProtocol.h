#pragma once
// The wire form between room client and room server: frames of a 32-bit little-endian length and
// that many bytes, the first byte an operation code. Readers check every length against what is left
// and against the frame limit; a frame that does not read drops the connection.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/room/RoomTypes.h"

namespace Halvrek::Room {

inline constexpr size_t MaxFrameBytes = 1 << 20;
inline constexpr size_t MaxTextBytes = 4096;

enum class Op : uint8_t {
    // client to server
    Hello = 1, JoinRandomOrCreate, JoinOrCreate, Join, Rejoin, Leave, SetRoomProps, SetPlayerProps, Relay,
    // server to client
    ConnectedToMaster = 40, Joined, JoinFailed, JoinRandomFailed, Created, PlayerEntered, PlayerLeft,
    RoomPropsChanged, PlayerPropsChanged, MasterChanged, RelayFrom, Left,
};

class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FrameWriter {
public:
    explicit FrameWriter(Op op) { bytes_.resize(4); bytes_.push_back(static_cast<uint8_t>(op)); }
    FrameWriter& U8(uint8_t v) { bytes_.push_back(v); return *this; }
    FrameWriter& I32(int32_t v);
    FrameWriter& Text(const std::string& v);
    FrameWriter& Bytes(const std::vector<uint8_t>& v);
    FrameWriter& Props(const Properties& v);
    FrameWriter& Options(const RoomOptions& v);
    FrameWriter& Player(const RoomPlayer& v);
    // The finished frame with its length prefix.
    [[nodiscard]] std::vector<uint8_t> Finish();

private:
    std::vector<uint8_t> bytes_;
};

class FrameReader {
public:
    // body: the frame without its length prefix.
    explicit FrameReader(const std::vector<uint8_t>& body) : body_(body) {}
    [[nodiscard]] Op ReadOp() { return static_cast<Op>(U8()); }
    uint8_t U8();
    int32_t I32();
    std::string Text();
    std::vector<uint8_t> Bytes();
    Properties Props();
    RoomOptions Options();
    RoomPlayer Player();

private:
    void Need(size_t n) const;
    const std::vector<uint8_t>& body_;
    size_t at_ = 0;
};

// Takes every complete frame off the front of a receive buffer; throws ProtocolError on a frame
// over the limit.
void TakeFrames(std::vector<uint8_t>& buffer, std::vector<std::vector<uint8_t>>& frames);

}  // namespace Halvrek::Room
