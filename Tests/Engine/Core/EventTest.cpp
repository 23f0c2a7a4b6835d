/*
 * Pins down how an event treats its listeners: which one a removal takes, when changes made during
 * a raise begin to count, and what happens when an owner or the event itself dies in the middle.
 * The listeners append to a string or add to a sum, so the order and number of calls can be read
 * from the result.
 */
#include "Engine/Core/Event.h"

#include <gtest/gtest.h>

#include "AllocationCounter/AllocationCounter.h"

namespace Cinder {
namespace {

struct Writer final : Tracked {
    explicit Writer(std::string& target) : Text(target) {}
    void WriteA() { Text += 'a'; }
    void WriteNumber(int number) { Text += std::to_string(number); }

    std::string& Text;
};

TEST(Event, RemovalTakesTheLastOccurrenceOfThatOwnersMethod) {
    std::string text;
    Writer writer(text);
    Writer stranger(text);
    Event<int> event;
    event.Add(&writer, &Writer::WriteA);
    event.Add(&writer, &Writer::WriteNumber);
    event.Add(&writer, &Writer::WriteA);
    event.AddUnique(&writer, &Writer::WriteNumber);
    event.Remove(&stranger, &Writer::WriteA);
    event.Raise(1);
    // The first raise wrote "a1a", since AddUnique found WriteNumber present and the stranger
    // owned nothing to remove. Taking the last WriteA leaves the first one ahead of WriteNumber,
    // so the second raise writes "a2" and not "2a".
    event.Remove(&writer, &Writer::WriteA);
    event.Raise(2);
    event.RemoveAll(&writer);
    event.Raise(3);
    EXPECT_EQ(text, "a1aa2");
}

TEST(Event, ChangesDuringARaiseTakeEffectFromTheNext) {
    std::string text;
    Event<> event;
    ListenerToken second = ListenerToken::None;
    event.Add([&] {
        event.Remove(second);
        event.Add([&] { text += 'n'; });
    });
    second = event.Add([&] { text += 's'; });
    event.Raise();
    // The second listener still runs although it was removed before its turn, and the one just
    // added waits for the next raise.
    EXPECT_EQ(text, "s");
    event.Raise();
    EXPECT_EQ(text, "sn");
}

TEST(Event, ListenersEndWithTheirOwnerEvenInTheMiddleOfARaise) {
    std::string text;
    auto writer = std::make_unique<Writer>(text);
    auto event = std::make_unique<Event<>>();
    event->Add([&] { writer.reset(); });
    event->Add(writer.get(), &Writer::WriteA);
    // The event is destroyed inside its own raise, yet the listener after this one must still run
    // and write 'z'.
    event->Add([&] { event.reset(); });
    event->Add([&] { text += 'z'; });
    event->Raise();
    EXPECT_EQ(text, "z");
}

TEST(Event, ARaiseAllocatesNothing) {
    int sum = 0;
    Event<int> event;
    event.Add([&](int value) { sum += value; });
    const AllocationCounter allocations;
    event.Raise(4);
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(sum, 4);
}

}  // namespace
}  // namespace Cinder
