// Saver processes of one screen agreeing on their sky's start, each over its own X connection
// as separate processes would be.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "qt/x11_shared_sky.h"
#include "qt/x11_windows.h"

namespace mirenza {
namespace {

// Savers started one after another on the sky's clock, some 41 years after the boot (within the
// bound of the skies joined, which counts back from each saver's own start). Values that fill
// every half, so that a half lost or a sign spread shows.
constexpr SkyStart kFirst{0x123456789ABCDEF0, 0x8000000000000001U};
constexpr SkyStart kSecond{0x123456789FFFFFFF, 0xFFFFFFFF00000000U};
constexpr SkyStart kThird{0x1234567900000000, 7};
constexpr SkyStart kFourth{0x12345679FFFFFFFF, 0};
constexpr const char* kRecordName = "_MIRENZA_SKY_BOOTTIME";

// What one saver process holds: its X connection and its part in the sky.
struct Saver {
    X11Connection connection;
    SharedSkyStart sky{connection};

    SkyStart join(const SkyStart& fresh) { return sky.join(fresh); }
};

class SharedSkyStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        watcher_ = XOpenDisplay(nullptr);
        ASSERT_NE(watcher_, nullptr);
        // Every case begins where no saver has run on this server.
        XDeleteProperty(watcher_, DefaultRootWindow(watcher_),
                        XInternAtom(watcher_, kRecordName, False));
        XSelectInput(watcher_, DefaultRootWindow(watcher_), SubstructureNotifyMask);
        XSync(watcher_, False);
    }
    void TearDown() override {
        if (watcher_ != nullptr) {
            XCloseDisplay(watcher_);
        }
    }

    static std::unique_ptr<Saver> startSaver() {
        auto saver = std::make_unique<Saver>();
        EXPECT_TRUE(saver->connection.connected());
        return saver;
    }

    // Ends a saver's connection and waits until the server has let go of what it held. The
    // server destroys the client's window in the same step in which it drops its selections,
    // so the window's DestroyNotify tells that the saver is gone for everyone.
    template <typename Process>
    void endSaver(std::unique_ptr<Process>& saver) {
        saver.reset();
        XEvent event{};
        do {
            XNextEvent(watcher_, &event);
        } while (event.type != DestroyNotify);
    }

    // Puts 32-bit numbers of `type` in place of the record, as another program might.
    void forgeRecord(Atom type, const std::vector<long>& items) {
        XChangeProperty(watcher_, DefaultRootWindow(watcher_),
                        XInternAtom(watcher_, kRecordName, False), type, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(items.data()),
                        static_cast<int>(items.size()));
        XSync(watcher_, False);
    }

    Display* watcher_ = nullptr;
};

TEST_F(SharedSkyStartTest, TheFirstRecordsItsStartAndTheOthersReadIt) {
    auto first = startSaver();
    auto second = startSaver();
    auto third = startSaver();
    EXPECT_EQ(first->join(kFirst), kFirst);
    EXPECT_EQ(second->join(kSecond), kFirst);
    EXPECT_EQ(third->join(kThird), kFirst);
    // Asking again changes nothing, also for the saver that recorded the sky.
    EXPECT_EQ(first->join(kFourth), kFirst);
    EXPECT_EQ(second->join(kFourth), kFirst);
}

TEST_F(SharedSkyStartTest, ASkyWhoseSaversHaveAllEndedIsNotJoined) {
    auto first = startSaver();
    auto second = startSaver();
    ASSERT_EQ(first->join(kFirst), kFirst);
    ASSERT_EQ(second->join(kSecond), kFirst);
    endSaver(first);
    endSaver(second);

    auto next = startSaver();
    EXPECT_EQ(next->join(kThird), kThird) << "the next session starts fresh";
    auto nextButOne = startSaver();
    EXPECT_EQ(nextButOne->join(kFourth), kThird);
}

// A monitor plugged in while the first savers have ended and others run: the sky goes on from
// one saver to the next, however many of its savers have come and gone.
TEST_F(SharedSkyStartTest, ASaverStartedLaterJoinsWhileAnySaverOfTheSkyRuns) {
    auto first = startSaver();
    auto second = startSaver();
    ASSERT_EQ(first->join(kFirst), kFirst);
    ASSERT_EQ(second->join(kSecond), kFirst);
    endSaver(first);

    auto third = startSaver();
    EXPECT_EQ(third->join(kThird), kFirst);
    endSaver(second);

    auto fourth = startSaver();
    EXPECT_EQ(fourth->join(kFourth), kFirst);
    endSaver(third);
    endSaver(fourth);

    auto fifth = startSaver();
    EXPECT_EQ(fifth->join(kSecond), kSecond);
}

// Another client wrote something else under the name: the savers start a sky of their own
// rather than read a start from it.
TEST_F(SharedSkyStartTest, AStartInAnotherFormIsNotRead) {
    auto first = startSaver();
    ASSERT_EQ(first->join(kFirst), kFirst);
    const unsigned char text[] = "sixteen bytes!!!";
    XChangeProperty(watcher_, DefaultRootWindow(watcher_),
                    XInternAtom(watcher_, kRecordName, False), XA_STRING, 8, PropModeReplace, text,
                    16);
    XSync(watcher_, False);

    auto second = startSaver();
    EXPECT_EQ(second->join(kSecond), kSecond);
    auto third = startSaver();
    EXPECT_EQ(third->join(kThird), kSecond);
}

// While the sky runs, someone puts in a record that cannot be right: the next saver starts a sky
// of its own and records it, for the savers after it.
TEST_F(SharedSkyStartTest, ARecordThatCannotBeRightIsNotJoined) {
    auto first = startSaver();
    ASSERT_EQ(first->join(kFirst), kFirst);
    const long high = static_cast<long>(kFourth.startNanoseconds >> 32);
    const struct {
        const char* what;
        Atom type;
        std::vector<long> items;
    } kForged[] = {
        {"a start after now", XA_CARDINAL, {0, high + 1, 1, 2}},
        {"a start before the boot", XA_CARDINAL, {0, 0x80000000L, 1, 2}},
        {"an item too many", XA_CARDINAL, {0, high, 1, 2, 3}},
        {"an item short", XA_CARDINAL, {0, high, 1}},
        {"not numbers", XA_INTEGER, {0, high, 1, 2}},
    };
    for (const auto& forged : kForged) {
        forgeRecord(forged.type, forged.items);
        auto next = startSaver();
        EXPECT_EQ(next->join(kFourth), kFourth) << forged.what;
        auto after = startSaver();
        EXPECT_EQ(after->join(kFourth), kFourth) << forged.what << ": recorded for the others";
    }
}

// Savers that kept to the wall clock recorded their start under another name; a saver never
// reads it, nor counts them as members of its sky.
TEST_F(SharedSkyStartTest, ARecordOnAnotherClockIsNotRead) {
    Display* older = XOpenDisplay(nullptr);
    ASSERT_NE(older, nullptr);
    const Window root = DefaultRootWindow(older);
    XSetSelectionOwner(older, XInternAtom(older, "_MIRENZA_SKY_S0_M0", False),
                       XCreateSimpleWindow(older, root, 0, 0, 1, 1, 0, 0, 0), CurrentTime);
    const std::vector<long> wallClock{0x12345678, 0x12345678, 1, 2};
    XChangeProperty(older, root, XInternAtom(older, "_MIRENZA_SKY", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(wallClock.data()), 4);
    XSync(older, False);

    auto saver = startSaver();
    EXPECT_EQ(saver->join(kFirst), kFirst);
    XCloseDisplay(older);
}

// The program's one connection of its own carries its instance claim and its membership of the
// sky: one window holds both selections, and both are free again once the connection closes.
TEST_F(SharedSkyStartTest, TheInstanceClaimAndTheSkyShareOneConnection) {
    auto windows = std::make_unique<X11Windows>();
    ASSERT_TRUE(windows->claimInstance());
    ASSERT_EQ(SharedSkyStart(windows->connection()).join(kFirst), kFirst);

    const Window owner = windows->connection().selectionOwner();
    EXPECT_EQ(XGetSelectionOwner(watcher_, XInternAtom(watcher_, "_MIRENZA_INSTANCE", False)),
              owner);
    EXPECT_EQ(
        XGetSelectionOwner(watcher_, XInternAtom(watcher_, "_MIRENZA_SKY_BOOTTIME_S0_M0", False)),
        owner);

    endSaver(windows);
    EXPECT_EQ(XGetSelectionOwner(watcher_, XInternAtom(watcher_, "_MIRENZA_INSTANCE", False)),
              Window{None});
    auto next = startSaver();
    EXPECT_EQ(next->join(kSecond), kSecond) << "the sky ended with its only saver";
}

TEST(SharedSkyStartWithoutADisplay, JoinsNothing) {
    const std::string display = std::getenv("DISPLAY");
    setenv("DISPLAY", ":99999", 1);
    X11Connection connection;
    setenv("DISPLAY", display.c_str(), 1);
    EXPECT_FALSE(connection.connected());
    EXPECT_EQ(SharedSkyStart(connection).join(kFirst), kFirst);
}

}  // namespace
}  // namespace mirenza
