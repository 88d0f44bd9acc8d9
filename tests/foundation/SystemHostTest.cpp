/*
 * Checks the desktop host against the real file system, processes and sockets, inside a temporary
 * folder. Records are written to a draft and then take their place as a whole, while a lock file
 * keeps a second store out of the folder. The tests stop writers with signals and size limits, put
 * pipes, links and folders where files belong, and compare what is left on disk. Child processes
 * made by fork() end by a signal or _Exit, so they do not run on into the rest of the suite.
 */
#include "desktop/system/SystemHost.h"

#include "support/host/TempFolder.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

namespace {

using asio::ip::tcp;
using platform::asBytes;
using platform::toBytes;

// A file that cannot be opened gives an empty text, not an error.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A set makes the comparison independent of the folder's order, and every name counts, so a
// forgotten draft shows up.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

struct SystemHostTest : testing::Test {
    // Socket callbacks and results come in while the host is pumped, so waiting means pumping, for
    // 30 seconds at most. The condition is asked once more at the end, so it must be harmless to
    // repeat.
    template <class Condition>
    bool pumpUntil(Condition done) {
        const std::int64_t deadline = platform::milliseconds() + 30'000;
        while (!done() && platform::milliseconds() < deadline) {
            host.pump();
            std::this_thread::yield();
        }
        return done();
    }

    // The order matters: the host is built inside the folder and is destroyed before it, and store
    // refers into the host.
    support::TempFolder folder;
    desktop::SystemHost host{{.root = folder.path(), .dataFolder = folder.path() / "data", .installed = true}};
    platform::Store& store = host.store();
};

TEST_F(SystemHostTest, RecordsAreReplacedAndSetAsideWithoutLoss) {
    EXPECT_EQ(store.read("r"), std::nullopt);
    std::vector<std::string> backups;
    for (const char* text : {"one", "two"}) {
        // The longer record comes first to show that a shorter one replaces it whole and leaves no
        // tail behind.
        store.write("r", asBytes("a longer record"));
        store.write("r", asBytes(text));
        // The two backups need different names; otherwise the second round would overwrite "one".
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
    // A limit of 8 bytes makes the write of 100 fail partway, much as a full disk would. The old
    // record is shorter and was written before.
    const rlimit tight{8, limit.rlim_max};
    // Unless it is ignored, this signal would kill the test process instead of letting the write
    // report an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(store.write("r", platform::Bytes(100)), std::runtime_error);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(store.read("r"), toBytes("old"));
    // The failed write has to remove its draft too.
    EXPECT_EQ(namesIn(folder.path() / "data"), (std::set<std::string>{"r", desktop::DiskStore::LOCK_FILE}));
}

TEST_F(SystemHostTest, AKillDuringASaveLeavesAWholeRecord) {
    // The records differ in length and content, so a mixture or a cut one matches neither.
    const platform::Bytes records[] = {platform::Bytes(200'000, 'a'), platform::Bytes(100'000, 'b')};
    store.write("r", records[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child enters this loop, and it writes until it is killed; in the parent the
        // condition is false from the start.
        for (int i = 0; writer == 0; ++i) {
            store.write("r", records[i % 2]);
        }
        // The delay grows from 0 to 9.5 milliseconds over the rounds, so the kill lands at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(500 * round));
        kill(writer, SIGKILL);
        // The writer must be gone before the read, or the record could still change.
        waitpid(writer, nullptr, 0);
        const auto record = store.read("r");
        ASSERT_TRUE(record == records[0] || record == records[1]);
    }
}

TEST_F(SystemHostTest, AnythingButAFileInARecordsPlaceFailsAtOnceAndCanBeSetAside) {
    namespace fs = std::filesystem;
    const fs::path data = folder.path() / "data";
    const auto fifo = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a pipe", fifo},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
        {"a link to a device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }},
        {"a link to a pipe",
         [&](const fs::path& path) {
             fifo(data / "pipe");
             fs::create_symlink(data / "pipe", path);
         }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make(data / "r");
        // A read that waits for a writer, or reads for ever, ends the test here.
        alarm(10);
        EXPECT_THROW(store.read("r"), std::runtime_error);
        alarm(0);
        // symlink_status() looks at the link itself. The same type afterwards shows that the thing
        // was moved as it is, not copied from what it points to.
        const fs::file_type type = fs::symlink_status(data / "r").type();
        const std::string backup = store.setAside("r");
        EXPECT_EQ(fs::symlink_status(data / backup).type(), type);
        store.write("r", asBytes("record"));
        EXPECT_EQ(store.read("r"), toBytes("record"));
        // Clears the place for the next case; the backups stay in the folder.
        fs::remove(data / "r");
    }
    store.write("target", asBytes("linked"));
    fs::create_symlink(data / "target", data / "r");
    EXPECT_EQ(store.read("r"), toBytes("linked")) << "a link to a record is read as before";
}

TEST_F(SystemHostTest, NothingInThePlaceOfTheLockOrTheDraftIsFollowedOrWaitedFor) {
    namespace fs = std::filesystem;
    const fs::path outside = folder.path() / "outside.txt";
    const fs::path missing = folder.path() / "missing.txt";
    const auto pipe = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a pipe", pipe},
        {"a link to a file outside", [&](const fs::path& path) { fs::create_symlink(outside, path); }},
        {"a link to nothing outside", [&](const fs::path& path) { fs::create_symlink(missing, path); }},
        {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
    };
    int round = 0;
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // Written afresh in each round, so the check at the end shows whether anything wrote
        // through the link.
        std::ofstream(outside) << "the player's own";
        const fs::path data = folder.path() / ("round" + std::to_string(++round));
        fs::create_directories(data);
        const fs::path lock = data / desktop::DiskStore::LOCK_FILE;
        // The obstacle is there before the first store opens the folder, so the store has to move
        // it aside and make a regular lock file of its own.
        make(lock);
        const fs::file_type type = fs::symlink_status(lock).type();
        // A game that waits for the other end of a pipe ends the test here.
        alarm(10);
        std::optional<desktop::DiskStore> store(data);
        EXPECT_EQ(fs::symlink_status(lock).type(), fs::file_type::regular);
        EXPECT_EQ(fs::symlink_status(data / "plimbo.lock.backup1").type(), type) << "kept as it was";
        EXPECT_THROW(desktop::DiskStore{data}, desktop::FolderInUse) << "the new lock is held";

        // Now the draft's place is taken as well. The write must clear it, not write through it,
        // and leave no draft behind.
        make(data / "r.draft");
        store->write("r", asBytes("record"));
        alarm(0);
        EXPECT_EQ(fs::symlink_status(data / "r").type(), fs::file_type::regular);
        EXPECT_EQ(store->read("r"), toBytes("record"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(data / "r.draft")));

        // Left by a game that was killed, it is cleared at the next start, a folder with something in it excepted.
        store.reset();
        make(data / "s.draft");
        const bool folderKept = type == fs::file_type::directory;
        if (folderKept) {
            std::ofstream(data / "s.draft" / "inside") << "kept";
        }
        store.emplace(data);
        EXPECT_EQ(fs::exists(fs::symlink_status(data / "s.draft")), folderKept);
        EXPECT_EQ(textOf(outside), "the player's own");
        // Opening the dangling link for writing would have created this file.
        EXPECT_FALSE(fs::exists(missing));
    }
}

TEST_F(SystemHostTest, AFileFarLargerThanAnyRecordIsRefusedUnreadAndCanBeSetAside) {
    namespace fs = std::filesystem;
    const fs::path data = folder.path() / "data";
    {
        std::ofstream huge(data / "r", std::ios::binary);
        huge << "head";
        // Seeking past the end leaves a hole, so the file measures 2^30 + 4 bytes while taking
        // hardly any room on disk. The block closes the stream before the store looks at the file.
        huge.seekp(std::streamoff{1} << 30);
        huge << "tail";
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    EXPECT_THROW(store.read("r"), std::system_error);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is the peak of memory use in kilobytes, so the limit is 64 megabytes of growth.
    // Reading the file before refusing it would go far beyond that.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes resident, for a file of a gigabyte";
    EXPECT_TRUE(store.exists("r"));
    const std::string backup = store.setAside("r");
    EXPECT_EQ(fs::file_size(data / backup), (std::uintmax_t{1} << 30) + 4);
    EXPECT_FALSE(store.exists("r"));
    // The limit itself is still allowed, as the next write shows; one byte more is refused.
    EXPECT_THROW(store.write("r", platform::Bytes(platform::Store::LARGEST_RECORD + 1)), std::system_error);
    store.write("r", platform::Bytes(platform::Store::LARGEST_RECORD));
    EXPECT_EQ(store.read("r")->size(), platform::Store::LARGEST_RECORD);
}

TEST_F(SystemHostTest, ADraftLeftByAKilledGameIsClearedAtTheNextStart) {
    namespace fs = std::filesystem;
    const fs::path data = folder.path() / "other";
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        desktop::DiskStore killed(data);
        killed.write("r", asBytes("old"));
        // The file size limit kills the process in the middle of its draft.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit tight{8, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        // With the default action the signal ends the process inside the write, so no code of the
        // child can tidy up the draft.
        std::signal(SIGXFSZ, SIG_DFL);
        killed.write("r", platform::Bytes(100));
        // Reached only if the limit did not kill the child; the check of the signal in the parent
        // then fails.
        std::_Exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    EXPECT_EQ(namesIn(data), (std::set<std::string>{"r", "r.draft", desktop::DiskStore::LOCK_FILE}));

    // An older game named its draft for its process.
    for (const char* name : {"crash.txt.draft4242", "notes.draft.txt"}) {
        std::ofstream(data / name) << "draft";
    }
    desktop::DiskStore next(data);
    EXPECT_EQ(namesIn(data), (std::set<std::string>{"r", "notes.draft.txt", desktop::DiskStore::LOCK_FILE}));
    EXPECT_EQ(next.read("r"), toBytes("old"));
}

TEST_F(SystemHostTest, AFolderServesOneGameAtATimeUntilItsHolderDies) {
    // The fixture's host holds this folder already, so a second store is refused even within one
    // process.
    EXPECT_THROW(desktop::DiskStore(folder.path() / "data"), desktop::FolderInUse);

    const std::filesystem::path data = folder.path() / "other";
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const desktop::DiskStore held(data);
        // The byte tells the parent that the child has the folder. Without it the parent might try
        // first and take the folder itself.
        [[maybe_unused]] const ssize_t written = ::write(ready[1], "!", 1);
        pause();
        std::_Exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_THROW(desktop::DiskStore{data}, desktop::FolderInUse);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    // The killed holder could not remove its lock file, so it is the hold on the file that counts,
    // not its presence.
    EXPECT_NO_THROW(desktop::DiskStore{data});
}

TEST_F(SystemHostTest, AStoreWithoutItsFolderTakesItAtAWriteOrWritesNothing) {
    namespace fs = std::filesystem;
    const fs::path data = folder.path() / "late";
    std::ofstream(data) << "in the way";
    // The constructor accepts that it cannot have the folder; the failure comes with the write.
    desktop::DiskStore late(data);
    EXPECT_THROW(late.write("r", asBytes("one")), std::runtime_error);

    fs::remove(data);
    std::optional<desktop::DiskStore> first(data);
    // The folder can be had now, but another store was quicker. The refused write must leave
    // nothing behind, which the read through that store confirms.
    EXPECT_THROW(late.write("r", asBytes("one")), desktop::FolderInUse);
    EXPECT_EQ(first->read("r"), std::nullopt);
    first.reset();
    late.write("r", asBytes("one"));

    // Made anew while the game runs, the folder is taken anew.
    fs::remove_all(data);
    late.write("r", asBytes("two"));
    EXPECT_EQ(late.read("r"), toBytes("two"));
    EXPECT_THROW(desktop::DiskStore{data}, desktop::FolderInUse);
}

TEST_F(SystemHostTest, ACrashReportBecomesAFileThatCanBeFetched) {
    host.extensions().open(platform::CRASHER_ID, "")->call("crash", "boom");
    std::optional<platform::Bytes> fetched;
    const auto onData = [&](platform::Bytes bytes) { fetched = std::move(bytes); };
    // The fetch answers during a pump, so a cancel right after the call is in time and the
    // callback stays silent.
    host.files().fetch("data/crash.txt?nocache=1", onData, {}).cancel();
    host.pump();
    EXPECT_EQ(fetched, std::nullopt);
    // The path is taken from the root folder, and the part from the question mark on does not
    // belong to the file name.
    const platform::Ticket ticket = host.files().fetch("data/crash.txt?nocache=1", onData, {});
    host.pump();
    EXPECT_EQ(fetched, toBytes("boom"));
}

TEST_F(SystemHostTest, ASocketTalksUntilThePeerHangsUpAndReportsARefusal) {
    asio::io_context context;
    // Port 0 lets the system choose a free one, which is then read back for the connection.
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    const int port = acceptor.local_endpoint().port();
    std::string received;
    std::unique_ptr<platform::Socket> socket;
    socket = host.network().connect("127.0.0.1", port,
                                    {.onData = [&](platform::ByteView bytes) { received += platform::asText(bytes); },
                                     .onClose = [&] { socket.reset(); }});
    // The system completes the connection for a listening port, so this succeeds before accept()
    // is called.
    ASSERT_TRUE(pumpUntil([&] { return socket->connected(); }));
    tcp::socket peer = acceptor.accept();
    socket->write(asBytes("pi"));
    socket->write(asBytes("ng"));
    // The two writes reach the peer as one stream of four bytes, without a boundary between them.
    ASSERT_TRUE(pumpUntil([&] { return peer.available() == 4; }));
    std::string echo(4, ' ');
    asio::read(peer, asio::buffer(echo));
    asio::write(peer, asio::buffer(echo));
    // The echo is still on its way when the peer closes, so the data must be delivered before
    // onClose.
    peer.close();
    ASSERT_TRUE(pumpUntil([&] { return !socket; }));
    EXPECT_EQ(received, "ping");

    acceptor.close();
    std::string reason;
    // Nobody listens on the port any more. The refusal comes through onError while the host is
    // pumped, not from connect() itself.
    socket = host.network().connect("127.0.0.1", port, {.onError = [&](const std::string& text) { reason = text; }});
    ASSERT_TRUE(pumpUntil([&] { return !reason.empty(); }));
    EXPECT_EQ(reason, "Connection refused");
}

} // namespace
