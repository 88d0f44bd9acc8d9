#include "desktop/system/SystemHost.h"

#include "support/host/TempFolder.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace {

using asio::ip::tcp;
using platform::asBytes;
using platform::toBytes;

struct SystemHostTest : testing::Test {
    template <class Condition>
    bool pumpUntil(Condition done) {
        const std::int64_t deadline = platform::milliseconds() + 30'000;
        while (!done() && platform::milliseconds() < deadline) {
            host.pump();
            std::this_thread::yield();
        }
        return done();
    }

    support::TempFolder folder;
    desktop::SystemHost host{{.root = folder.path(), .dataFolder = folder.path() / "data", .installed = true}};
    platform::Store& store = host.store();
};

TEST_F(SystemHostTest, RecordsAreReplacedAndSetAsideWithoutLoss) {
    EXPECT_EQ(store.read("r"), std::nullopt);
    std::vector<std::string> backups;
    for (const char* text : {"one", "two"}) {
        store.write("r", asBytes("a longer record"));
        store.write("r", asBytes(text));
        backups.push_back(store.setAside("r"));
    }
    EXPECT_EQ(store.read("r"), std::nullopt);
    EXPECT_EQ(store.read(backups[0]), toBytes("one"));
    EXPECT_EQ(store.read(backups[1]), toBytes("two"));
}

TEST_F(SystemHostTest, AFullDiskLeavesTheOldRecord) {
    store.write("r", asBytes("old"));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit tight{8, limit.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(store.write("r", platform::Bytes(100)), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(store.read("r"), toBytes("old"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "data"), {}), 1);
}

TEST_F(SystemHostTest, AKillDuringASaveLeavesAWholeRecord) {
    const platform::Bytes records[] = {platform::Bytes(200'000, 'a'), platform::Bytes(100'000, 'b')};
    store.write("r", records[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int i = 0; writer == 0; ++i) {
            store.write("r", records[i % 2]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 * round));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const auto record = store.read("r");
        ASSERT_TRUE(record == records[0] || record == records[1]);
    }
}

TEST_F(SystemHostTest, ACrashReportBecomesAFileThatCanBeFetched) {
    host.extensions().open(platform::CRASHER_ID, "")->call("crash", "boom");
    std::optional<platform::Bytes> fetched;
    const auto onData = [&](platform::Bytes bytes) { fetched = std::move(bytes); };
    host.files().fetch("data/crash.txt?nocache=1", onData, {}).cancel();
    host.pump();
    EXPECT_EQ(fetched, std::nullopt);
    const platform::Ticket ticket = host.files().fetch("data/crash.txt?nocache=1", onData, {});
    host.pump();
    EXPECT_EQ(fetched, toBytes("boom"));
}

TEST_F(SystemHostTest, ASocketTalksUntilThePeerHangsUpAndReportsARefusal) {
    asio::io_context context;
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    const int port = acceptor.local_endpoint().port();
    std::string received;
    std::unique_ptr<platform::Socket> socket;
    socket = host.network().connect("127.0.0.1", port,
                                    {.onData = [&](platform::ByteView bytes) { received += platform::asText(bytes); },
                                     .onClose = [&] { socket.reset(); }});
    ASSERT_TRUE(pumpUntil([&] { return socket->connected(); }));
    tcp::socket peer = acceptor.accept();
    socket->write(asBytes("pi"));
    socket->write(asBytes("ng"));
    ASSERT_TRUE(pumpUntil([&] { return peer.available() == 4; }));
    std::string echo(4, ' ');
    asio::read(peer, asio::buffer(echo));
    asio::write(peer, asio::buffer(echo));
    peer.close();
    ASSERT_TRUE(pumpUntil([&] { return !socket; }));
    EXPECT_EQ(received, "ping");

    acceptor.close();
    std::string reason;
    socket = host.network().connect("127.0.0.1", port, {.onError = [&](const std::string& text) { reason = text; }});
    ASSERT_TRUE(pumpUntil([&] { return !reason.empty(); }));
    EXPECT_EQ(reason, "Connection refused");
}

} // namespace
