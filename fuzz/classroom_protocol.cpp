// The classroom's messages from arbitrary bytes: readMessage never fails but by its three errors; a message it reads
// writes back to bytes that read as the same message; and a room fed the bytes from one connection, before and after
// its join, goes on (it answers a good join afterwards).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "classroom/protocol.h"
#include "classroom/room.h"

namespace {

class Network : public classroom::RoomNetwork {
public:
    void send(classroom::Connection, const std::string& message) override { last = message; }
    void close(classroom::Connection) override {}
    std::string last;
};

bool sameMessage(const classroom::Message& a, const classroom::Message& b) {
    return a.type == b.type && a.fields == b.fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const classroom::ReadResult read = classroom::readMessage(bytes);
    if (read.message.has_value() == read.error.has_value()) std::abort();
    if (read.message) {
        const classroom::ReadResult again = classroom::readMessage(classroom::writeMessage(*read.message));
        // Written again it may grow past the bound (escapes), never change.
        if (again.message ? !sameMessage(*again.message, *read.message)
                          : again.error != classroom::ReadError::Oversized)
            std::abort();
    }
    Network network;
    std::int64_t now = 0;
    classroom::Room room("ROOMCODE23", network, [&] { return now += 1000; });
    room.received(1, bytes);
    room.received(2, R"({"v":1,"type":"join","code":"ROOMCODE23","name":"Ada"})");
    room.received(2, bytes);
    room.received(3, R"({"v":1,"type":"join","code":"ROOMCODE23","name":"Brook"})");
    if (network.last.find("\"welcome\"") == std::string::npos) std::abort();
    return 0;
}
