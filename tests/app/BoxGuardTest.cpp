#include "BoxGuard.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kExit = QStringLiteral("ST_OK");
const QString kAskExit = QStringLiteral("ST_YESNO");

TEST(BoxGuard, AnOpenBoxBlocksOnlyItsTwin)
{
    BoxGuard guard;
    QObject gameOver;
    guard.opened(kExit, "Exit game", "Game over", &gameOver);
    EXPECT_TRUE(guard.isOpen(kExit, "Exit game", "Game over"));
    EXPECT_EQ(guard.openBox(kExit, "Exit game", "Game over"), &gameOver) << "the open one stands for it";
    // Another kind, title or message still stacks.
    EXPECT_FALSE(guard.isOpen(kAskExit, "Exit game", "Game over"));
    EXPECT_FALSE(guard.isOpen(kExit, "Errors", "Game over"));
    EXPECT_FALSE(guard.isOpen(kExit, "Exit game", "Failed to load"));
    EXPECT_EQ(guard.openBox(kExit, "Errors", "Game over"), nullptr);
}

TEST(BoxGuard, AnsweredOrDestroyedBoxesNoLongerBlock)
{
    BoxGuard guard;
    QObject asked;
    auto destroyed = std::make_unique<QObject>();
    guard.opened(kAskExit, "Exit game", "Sure?", &asked);
    guard.opened(kExit, "Errors", "Failed", destroyed.get());
    EXPECT_EQ(guard.openCount(), 2);

    guard.answered(&asked);
    EXPECT_FALSE(guard.isOpen(kAskExit, "Exit game", "Sure?"));
    destroyed.reset();
    EXPECT_FALSE(guard.isOpen(kExit, "Errors", "Failed"));
    EXPECT_EQ(guard.openCount(), 0);

    // And the same request may open a new box again.
    QObject again;
    guard.opened(kAskExit, "Exit game", "Sure?", &again);
    EXPECT_TRUE(guard.isOpen(kAskExit, "Exit game", "Sure?"));
}

} // namespace
