/*
 * Checks the order in which an event handler calls its listeners and what happens when the list
 * changes. Each listener appends a letter to a shared string, and Call raises the event and takes
 * the string, so the text is the order of calls.
 */
#include "Scripts/Events/EventsHandler.h"

#include <gtest/gtest.h>

#include <string>

namespace Cinder {
namespace {

class EventsHandlerTest : public testing::Test {
public:
    void Echo(char argument) { heard += argument; }

protected:
    void Listen(char name, int callQueue) {
        handler.AddListener(
            this, [this, name](char) { heard += name; }, callQueue);
    }

    std::string Call() {
        handler.CallEvent('!');
        return std::exchange(heard, {});
    }

    EventsHandler<char> handler;
    std::string heard;
};

TEST_F(EventsHandlerTest, CallsByNumberThenBySubscriptionAndThoseWithTheArgumentFirst) {
    // Listeners without the argument come after those with it, so even -100 does not bring this
    // one forward.
    handler.AddListener(
        this, [this] { heard += 'z'; }, -100);
    Listen('c', 5);
    Listen('b', 0);
    Listen('d', 5);
    Listen('a', -3);
    Listen('e', 1000);
    EXPECT_EQ(Call(), "abcdez");
}

TEST_F(EventsHandlerTest, ARemovalTakesOneSubscriptionFromEachNumber) {
    for (const int callQueue : {0, 0, 7}) handler.AddListener(this, &EventsHandlerTest::Echo, callQueue);
    EXPECT_EQ(Call(), "!!!");
    // One call removes one of the two subscriptions at 0 and the one at 7, leaving a single one.
    handler.RemoveListener(this, &EventsHandlerTest::Echo);
    EXPECT_EQ(Call(), "!");
}

TEST_F(EventsHandlerTest, OnlyALaterNumberThatExistsGainsAListenerWithinTheCall) {
    bool first = true;
    // During the call number 0 is already running and 5 does not exist yet, so a and b wait for
    // the next call. Number 9 exists and is still to come, so d is heard at once.
    handler.AddListener(this, [&](char) {
        if (!std::exchange(first, false)) return;
        Listen('a', 0);
        Listen('b', 5);
        Listen('d', 9);
    });
    Listen('c', 9);
    EXPECT_EQ(Call(), "cd");
    EXPECT_EQ(Call(), "abcd");
}

}  // namespace
}  // namespace Cinder
