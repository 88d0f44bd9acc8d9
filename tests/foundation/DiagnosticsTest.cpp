/*
 * Checks the diagnostic tools by the exact text or bytes they put out: tagged logging with its
 * handlers, the crash extension, trace records, line drawing and debugging helpers. A log line is
 * filtered by its tag, kept, and passed to the handlers, including those added later. Logging is
 * static and is set up and disposed of around each test that uses it; the test host stands in for
 * storage, network, extensions and clock.
 */
#include "foundation/logging/Crasher.h"
#include "foundation/logging/Logging.h"
#include "foundation/logging/RemoteHandler.h"
#include "foundation/logging/SharedObjectHandler.h"
#include "foundation/trace_api/API.h"
#include "foundation/trace_api/File.h"
#include "foundation/trace_api/Zero.h"
#include "foundation/util/BitmapUtil.h"
#include "foundation/util/Debug.h"
#include "support/host/Errors.h"
#include "support/host/TestHost.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using namespace zintar::logging;
using namespace zintar::util;
using platform::asText;
using support::errorOf;
using testing::ElementsAre;
using Words = std::vector<std::string>;

struct LoggingTest : testing::Test {
    LoggingTest() {
        Logging::initialize();
        Logging::addTag("rtm", true);
    }
    // The destructor's body runs before the members go, so the host is still there while Logging
    // and its handlers shut down.
    ~LoggingTest() override { Logging::dispose(); }

    support::TestHost host;
};

TEST_F(LoggingTest, ALateHandlerSeesEveryLineOfTheEnabledTags) {
    // Enabling a tag that was not added yet has no lasting effect: printing to it is still an
    // error, and addTag() with false then leaves it off.
    Logging::enableTag("net");
    EXPECT_EQ(errorOf([] { Logging::print("net", "x"); }), "Bad tag: net");
    Logging::addTag("net", false);
    Logging::print("net", "x");
    Logging::print("rtm", Words{"a", "b", "c"});
    // A list without words gives no line at all, while the one above is joined with spaces.
    Logging::print("rtm", Words{});
    Logging::addHandler(std::make_unique<SharedObjectHandler>("log"));
    Logging::enableTag("net");
    Logging::print("net", "y");
    // The handler was added after "a b c" was printed and still gets it. The "x" was printed while
    // its tag was off, and enabling the tag later does not bring it back.
    EXPECT_EQ(asText(host.store().records["log"]), R"({"data":["[rtm] a b c","[net] y"]})");
}

TEST_F(LoggingTest, TheRemoteHandlerAnnouncesItselfThenSendsWhatWaited) {
    Logging::addHandler(std::make_unique<RemoteHandler>("h", 1));
    // The peer has not accepted yet, so this line has to wait and must follow the announcement.
    Logging::print("rtm", "hi");
    support::ScriptedPeer& peer = *host.network().peers.at(0);
    peer.accept();
    peer.hangUp();
    Logging::print("rtm", "too late");
    // Each message follows its length in four bytes, highest first: "[rtm] REMOTE CONNECT h:1" has
    // 24 characters, 0x18. The s suffix is needed because a plain literal would end at the first
    // zero byte.
    EXPECT_EQ(asText(peer.received), "\0\0\0\x18[rtm] REMOTE CONNECT h:1\0\0\0\x08[rtm] hi"s);
}

TEST(Crasher, CallsTheExtensionOrSaysThatThereIsNone) {
    using com::mordaneco::crasher::Crasher;
    support::TestHost host;
    Words log;
    Crasher([&](std::string_view line) { log.emplace_back(line); }).crash("boom");
    EXPECT_THAT(log, ElementsAre("XX - startup", "XX - crash in", "XX - crash out"));
    EXPECT_THAT(host.extensions().calls, ElementsAre("com.mordaneco.crasher.crash(boom)"));
    // Without the extension the constructor itself throws, before there is an object to call
    // crash() on.
    host.extensions().available = false;
    EXPECT_EQ(errorOf([] { Crasher(); }), "No crasher implementation for this platform");
}

TEST(TraceRecords, HaveTheirExactForm) {
    ByteBuffer output;
    // With a null output this file leaves no record among those compared below.
    zintar::trace_api::File unheard("first", "r", nullptr);
    zintar::trace_api::File file("a.txt", "w", &output);
    file.writeBytes(zintar::trace_api::Zero());
    file.close();
    zintar::trace_api::API::call("x", {0.5}, &output);
    // After the name come the argument types, with a text's length before its s: i5s1s is a
    // number, the five characters of "a.txt" and the one of "w".
    EXPECT_EQ(asText(output.bytes()), "\n***APICALL***file::open>i5s1s\nAAAAAWEudHh0dw==***APICALL***"
                                      "\n***APICALL***file::write>i1s\nAAAAAQA=***APICALL***"
                                      "\n***APICALL***file::close>i\nAAAAAQ==***APICALL***"
                                      "\n***APICALL***x>d\nP+AAAAAAAAA=***APICALL***");
}

TEST(BitmapUtil, DrawsLinesInEveryDirectionAndClipsThem) {
    // Drawing from either end must give the same pixels. The last line passes through (-2,5),
    // (-1,4), (0,3) and (1,2), and only the last two lie in the 4 by 4 bitmap.
    const std::pair<std::array<int, 4>, const char*> cases[] = {
        {{0, 0, 3, 1}, "00 10 21 31 "}, {{3, 1, 0, 0}, "00 10 21 31 "}, {{0, 0, 1, 3}, "00 01 12 13 "},
        {{2, 2, 2, 2}, "22 "},          {{-2, 5, 1, 2}, "12 03 "},
    };
    for (const auto& [line, expected] : cases) {
        platform::Bitmap bitmap(4, 4);
        BitmapUtil::rasterizeLine(bitmap, line[0], line[1], line[2], line[3], 0x80102030);
        std::string drawn;
        for (int i = 0; i < 16; ++i) {
            // Pixels are listed row by row as x then y, so the order of drawing does not show. The
            // colour 0x80102030 has its alpha in the highest byte.
            if (bitmap.at(i % 4, i / 4) == platform::Rgba{0x10, 0x20, 0x30, 0x80}) {
                drawn += std::to_string(i % 4) + std::to_string(i / 4) + " ";
            }
        }
        EXPECT_EQ(drawn, expected);
    }
}

TEST(Debug, AssertsBelongToDebuggingBuildsAndSleepSpins) {
    support::TestHost host;
    // Outside a debugging build even an assertion that holds throws.
    EXPECT_ANY_THROW(Debug::assertThat(true));
    host.device().debugBuild = true;
    Debug::assertThat(true);
    EXPECT_EQ(errorOf([] { Debug::assertThat(false); }), "(No error message)");

    host.clock().stepPerReading = 1;
    Debug::sleep(0.05);
    // Here the clock moves by one for each reading, so sleep() ends because it keeps asking for
    // the time. The 50 milliseconds become 52 since the readings around the wait count as well.
    EXPECT_EQ(host.clock().milliseconds(), 52);
}

} // namespace
