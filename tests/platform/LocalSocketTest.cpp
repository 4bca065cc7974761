// The running-copy link: one listener per name, peers of the same user, bytes both ways, and a
// closed peer seen as the end.
#include "platform/LocalSocket.h"

#include "common/TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kWaitMs = 2000;

// Waits for the listener's next peer.
int AcceptWaiting(int listener) {
    for (int tries = 0; tries < 100; ++tries) {
        const int peer = AcceptSameUserPeer(listener);
        if (peer >= 0) {
            return peer;
        }
        WaitLocalReadable(listener, 20);
    }
    return -1;
}

std::string ReceiveAll(int socket, size_t count) {
    std::string bytes;
    char buffer[256];
    while (bytes.size() < count && WaitLocalReadable(socket, kWaitMs)) {
        const long got = ReceiveLocalBytes(socket, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

TEST(LocalSocket, APeerSendsBytesBothWaysAndItsCloseIsTheEnd) {
    TempFolder folder;
    const std::string path = folder.PathOf("link");
    const int listener = ListenLocalSocket(path);
    ASSERT_GE(listener, 0);

    const int client = ConnectLocalSocket(path);
    ASSERT_GE(client, 0);
    const int server = AcceptWaiting(listener);
    ASSERT_GE(server, 0);
    char nothing[4];
    EXPECT_EQ(ReceiveLocalBytes(server, nothing, sizeof nothing), -1); // nothing sent yet

    const std::string message(100000, 'm');
    ASSERT_TRUE(SendLocalBytes(client, message.data(), message.size(), kWaitMs));
    EXPECT_EQ(ReceiveAll(server, message.size()), message);
    ASSERT_TRUE(SendLocalBytes(server, "ok", 2, kWaitMs));
    EXPECT_EQ(ReceiveAll(client, 2), "ok");

    CloseLocalSocket(client);
    ASSERT_TRUE(WaitLocalReadable(server, kWaitMs));
    EXPECT_EQ(ReceiveLocalBytes(server, nothing, sizeof nothing), 0);
    CloseLocalSocket(server);
    // A second copy finds the name taken while the first still listens.
    EXPECT_EQ(ListenLocalSocket(path), kLocalSocketTaken);
    CloseLocalSocket(listener);
}

TEST(LocalSocket, NobodyListeningMeansNoConnectionAndAFreedNameListensAgain) {
    TempFolder folder;
    const std::string path = folder.PathOf("link");
    EXPECT_EQ(ConnectLocalSocket(path), -1);
    const int first = ListenLocalSocket(path);
    ASSERT_GE(first, 0);
    CloseLocalSocket(first);
    const int second = ListenLocalSocket(path);
    EXPECT_GE(second, 0);
    CloseLocalSocket(second);
}

// A listener that stops takes its name with it: nothing is left at the path (the socket file on
// POSIX systems), and a later copy listens there again.
TEST(LocalSocket, AStoppedListenerLeavesNothingBehind) {
    TempFolder folder;
    const std::string path = folder.PathOf("link");
    const int listener = ListenLocalSocket(path);
    ASSERT_GE(listener, 0);
    StopListening(listener, path);
    EXPECT_FALSE(folder.Exists("link"));
    EXPECT_EQ(ConnectLocalSocket(path), -1);
    const int next = ListenLocalSocket(path);
    EXPECT_GE(next, 0);
    StopListening(next, path);
}

} // namespace
