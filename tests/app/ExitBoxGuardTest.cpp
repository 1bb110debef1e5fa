#include "ExitBoxGuard.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = ExitBoxGuard::Kind;

TEST(ExitBoxGuard, AnOpenBoxBlocksOnlyItsTwin)
{
    ExitBoxGuard guard;
    QObject gameOver;
    guard.opened(Kind::Exit, "Exit game", "Game over", &gameOver);
    EXPECT_TRUE(guard.isOpen(Kind::Exit, "Exit game", "Game over"));
    // Another kind, title or message still stacks.
    EXPECT_FALSE(guard.isOpen(Kind::AskExit, "Exit game", "Game over"));
    EXPECT_FALSE(guard.isOpen(Kind::Exit, "Errors", "Game over"));
    EXPECT_FALSE(guard.isOpen(Kind::Exit, "Exit game", "Failed to load"));
}

TEST(ExitBoxGuard, AnsweredOrDestroyedBoxesNoLongerBlock)
{
    ExitBoxGuard guard;
    QObject asked;
    auto destroyed = std::make_unique<QObject>();
    guard.opened(Kind::AskExit, "Exit game", "Sure?", &asked);
    guard.opened(Kind::Exit, "Errors", "Failed", destroyed.get());
    EXPECT_EQ(guard.openCount(), 2);

    guard.answered(&asked);
    EXPECT_FALSE(guard.isOpen(Kind::AskExit, "Exit game", "Sure?"));
    destroyed.reset();
    EXPECT_FALSE(guard.isOpen(Kind::Exit, "Errors", "Failed"));
    EXPECT_EQ(guard.openCount(), 0);

    // And the same request may open a new box again.
    QObject again;
    guard.opened(Kind::AskExit, "Exit game", "Sure?", &again);
    EXPECT_TRUE(guard.isOpen(Kind::AskExit, "Exit game", "Sure?"));
}

} // namespace
