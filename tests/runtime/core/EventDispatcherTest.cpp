/*
 * Fixes the rules of event dispatch: the order of listeners, stopping, and what happens when a
 * listener, its owner or the dispatcher itself goes away. Tests register lambdas under an owner
 * object, dispatch by type or with a prepared event, and compare what the lambdas recorded. The
 * owner limits how long a listener lives and is also the key for removing it. The delicate cases
 * change the listeners while a dispatch is running over them.
 */
#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Event.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(EventDispatcher, RunsListenersByPriorityThenRegistrationOrder)
{
    rt::EventDispatcher d;
    QObject owner;
    QStringList calls;
    // Registered first but expected last: -1 lies below the default priority that "a" and "b" get,
    // and 5 lies above it.
    d.addEventListener(
        "x", &owner, [&](rt::Event&) { calls << "low"; }, -1);
    d.addEventListener("x", &owner, [&](rt::Event&) { calls << "a"; });
    d.addEventListener(
        "x", &owner, [&](rt::Event&) { calls << "high"; }, 5);
    d.addEventListener("x", &owner, [&](rt::Event&) { calls << "b"; });
    d.addEventListener("y", &owner, [&](rt::Event&) { calls << "other"; });
    d.dispatchEvent("x");
    EXPECT_EQ(calls, (QStringList{"high", "a", "b", "low"}));
}

TEST(EventDispatcher, StopImmediatePropagationSkipsTheRest)
{
    rt::EventDispatcher d;
    QObject owner;
    int later = 0;
    d.addEventListener("x", &owner, [](rt::Event& e) { e.stopImmediatePropagation(); });
    d.addEventListener("x", &owner, [&](rt::Event&) { ++later; });
    rt::Event e("x");
    // The false result tells the caller that a listener stopped the event.
    EXPECT_FALSE(d.dispatchEvent(e));
    EXPECT_EQ(later, 0);
    // The next dispatch starts afresh.
    d.dispatchEvent("y");
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcher, DestroyedOwnersListenersAreNeverCalled)
{
    rt::EventDispatcher d;
    int calls = 0;
    auto owner = std::make_unique<QObject>();
    d.addEventListener("x", owner.get(), [&](rt::Event&) { ++calls; });
    owner.reset();
    d.dispatchEvent("x");
    EXPECT_EQ(calls, 0);
    // A listener whose owner is gone must not count as present either, though nobody removed it by
    // hand.
    EXPECT_FALSE(d.hasEventListener("x"));
}

TEST(EventDispatcher, ListenersOfGoneOwnersDoNotPileUpWhileTheirEventNeverComes)
{
    // A language switch is rare; every dialog and screen binds its texts to it and goes.
    rt::EventDispatcher d;
    // Each stored listener holds a copy of the token, so the use count shows how many are still
    // kept. Keeping all of them would give at least 1001; the limit of 100 leaves room for
    // clearing in batches.
    auto token = std::make_shared<int>(0);
    for (int i = 0; i < 1000; ++i) {
        QObject owner;
        d.addEventListener("change", &owner, [token](rt::Event&) { ++*token; });
    }
    EXPECT_LT(token.use_count(), 100) << "the listeners of destroyed owners are released";
    QObject live;
    d.addEventListener("change", &live, [token](rt::Event&) { ++*token; });
    d.dispatchEvent("change");
    EXPECT_EQ(*token, 1);
}

TEST(EventDispatcher, OwnerDestroyedByAnEarlierListenerDuringDispatch)
{
    rt::EventDispatcher d;
    auto victim = std::make_unique<QObject>();
    QObject keeper;
    int victimCalls = 0;
    // The victim's listener is already due in this dispatch when its owner dies, so the owner has
    // to be checked right before each call and not just at the start.
    d.addEventListener("x", &keeper, [&](rt::Event&) { victim.reset(); });
    d.addEventListener("x", victim.get(), [&](rt::Event&) { ++victimCalls; });
    d.dispatchEvent("x");
    EXPECT_EQ(victimCalls, 0);
}

TEST(EventDispatcher, AddAndRemoveDuringDispatch)
{
    rt::EventDispatcher d;
    QObject owner;
    QStringList calls;
    // Captured by reference, because the first listener is written before the second one has an
    // id.
    rt::EventDispatcher::ListenerId second = 0;
    d.addEventListener("x", &owner, [&](rt::Event&) {
        calls << "first";
        d.removeEventListener(second);
        // A listener added during a dispatch waits for the next one; otherwise a listener that
        // adds another could keep a dispatch going without end.
        d.addEventListener("x", &owner, [&](rt::Event&) { calls << "added"; });
    });
    second = d.addEventListener("x", &owner, [&](rt::Event&) { calls << "second"; });
    d.dispatchEvent("x");
    EXPECT_EQ(calls, (QStringList{"first"}));
    calls.clear();
    // No listener has the type "none", so this removes nothing and both remaining listeners stay.
    d.removeEventListeners(&owner, "none");
    // The first listener now removes an id that is already gone, which must do no harm.
    d.dispatchEvent("x");
    // The first listener runs again and adds another; the one added last time runs now.
    EXPECT_EQ(calls, (QStringList{"first", "added"}));
}

TEST(EventDispatcher, ListenerThatRemovesItselfAndDeletesTheDispatcher)
{
    auto d = std::make_unique<rt::EventDispatcher>();
    QObject owner;
    int after = 0;
    rt::EventDispatcher::ListenerId self = 0;
    self = d->addEventListener("x", &owner, [&](rt::Event&) {
        d->removeEventListener(self);
        // Deletes the dispatcher while its dispatchEvent() is still on the stack. When the lambda
        // returns, the loop may use no member any more, and the second listener must not run.
        d.reset();
    });
    d->addEventListener("x", &owner, [&](rt::Event&) { ++after; });
    // Made by the test, so the event outlives the dispatcher that is deleted while handling it.
    rt::Event e("x");
    d->dispatchEvent(e);
    EXPECT_EQ(after, 0);
}

TEST(EventDispatcher, RemoveByOwnerAndType)
{
    rt::EventDispatcher d;
    QObject a, b;
    QStringList calls;
    d.addEventListener("x", &a, [&](rt::Event&) { calls << "ax"; });
    d.addEventListener("y", &a, [&](rt::Event&) { calls << "ay"; });
    d.addEventListener("x", &b, [&](rt::Event&) { calls << "bx"; });
    // Only the pair of owner and type goes: "ay" and "bx" stay. Without a type, the later call
    // drops whatever the owner has left.
    d.removeEventListeners(&a, "x");
    d.dispatchEvent("x");
    d.dispatchEvent("y");
    EXPECT_EQ(calls, (QStringList{"bx", "ay"}));
    d.removeEventListeners(&a);
    calls.clear();
    d.dispatchEvent("y");
    EXPECT_TRUE(calls.isEmpty());
}

TEST(EventDispatcher, EventCarriesTargetAndData)
{
    rt::EventDispatcher d;
    QObject owner;
    QVariant seen;
    rt::EventDispatcher* target = nullptr;
    d.addEventListener("x", &owner, [&](rt::Event& e) {
        seen = e.data;
        target = e.target();
    });
    // Dispatching by type wraps the value in an event, and the dispatcher enters itself as the
    // target.
    d.dispatchEvent("x", 42);
    EXPECT_EQ(seen.toInt(), 42);
    EXPECT_EQ(target, &d);
}

} // namespace
