// The private X server of the tests that open real windows.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "x_server.h"

class XServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ProgramExists("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(ProgramExists("xdotool")) << "tools/setup.sh installs it";
    }
};

// Each xdotool and xwd of a test is a client that comes and goes while the program starts: one
// that connects just as the last one leaves is still served.
TEST_F(XServerTest, ServesEveryClientWhileOthersComeAndGo) {
    XServer server;
    ASSERT_TRUE(server.Start(64, 48));
    std::atomic<int> refused = 0;
    auto clients = [&] {
        for (int i = 0; i < 100; i++) refused += server.Run("xdotool getdisplaygeometry >/dev/null 2>&1") != 0;
    };
    std::thread other(clients);
    clients();
    other.join();
    EXPECT_EQ(refused, 0) << "of 200 clients";
}

// Servers started at the same moment each take a display of their own, and each stays there
// while the others stop.
TEST_F(XServerTest, ServersStartedSideBySideKeepDisplaysOfTheirOwn) {
    std::vector<std::unique_ptr<XServer>> servers;
    for (int i = 0; i < 4; i++) servers.push_back(std::make_unique<XServer>());
    std::vector<std::thread> starting;
    std::atomic<int> started = 0;
    for (int i = 0; i < 4; i++) starting.emplace_back([&, i] { started += servers[i]->Start(64 + i, 48); });
    for (std::thread& t : starting) t.join();
    ASSERT_EQ(started, 4);
    for (int i = 0; i < 4; i++) {
        for (int j = 0; j < i; j++) EXPECT_NE(servers[i]->Display(), servers[j]->Display());
        servers[i]->Stop();
        for (int j = i + 1; j < 4; j++)
            EXPECT_EQ(servers[j]->Run("xdotool getdisplaygeometry | grep -qx '" + std::to_string(64 + j) + " 48'"), 0)
                << servers[j]->Display();
    }
}
